/*
 * Drives an object pool handler on a test stage to check where pooled copies come from, where they
 * return and what is refused. The fixture sets up three pools and one ready-made holder; tests
 * then spawn into a list on the canvas and store objects back. They judge by parents, active
 * flags, child counts and logged lines.
 */
#include <gtest/gtest.h>

#include "foundation/pool/ObjectPoolHandler.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using enum ObjectPoolHandler::PoolType;

class ObjectPool : public testing::Test {
protected:
    support::Stage stage;
    Object& list = stage.Canvas().AddChild("List");
    ObjectPoolHandler& pool = stage.Add<ObjectPoolHandler>([](ObjectPoolHandler& handler) {
        const Blueprint row = [](Object& object) { object.AddChild("Title"); };
        handler.poolObjects = {{SavedKelvirune, row, 2}, {PoolObject20, row, 0}, {TagButton, {}, 3}};
        handler.Owner().AddChild("Shelf").AddChild("SavedKelvirune");
    });
};

TEST_F(ObjectPool, CopiesGoOutAndComeBackToTheScenesOwnHolder) {
    const Object& holder = pool.Owner().Child(0).Child(0);
    Object* copy = pool.Spawn(SavedKelvirune, list, true);
    ASSERT_TRUE(copy && copy->FindByName("Title"));
    EXPECT_EQ(copy->Parent(), &list);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(holder.ChildCount(), 1);

    copy->SetActive(true);
    pool.Store(copy);
    EXPECT_EQ(copy->Parent(), &holder);
    EXPECT_FALSE(copy->IsActive());
}

TEST_F(ObjectPool, AnEmptyPoolGrowsByFive) {
    EXPECT_TRUE(pool.Spawn(PoolObject20, list));
    // Five copies are made and one is handed out, which leaves 5 - 1 = 4 in the holder.
    EXPECT_EQ(pool.Owner().FindByName("PoolObject20")->ChildCount(), 4);
    EXPECT_EQ(stage.Logged("Pool PoolObject20 empty. Creating new objects."), 1);
}

TEST_F(ObjectPool, WhatBelongsToNoPoolIsRefusedOrDestroyed) {
    // TagButton was listed with an empty blueprint, so nothing can be spawned despite its count of
    // 3.
    EXPECT_FALSE(pool.Spawn(TagButton, list));
    EXPECT_EQ(stage.Logged("Pool TagButton does not exist."), 1);

    const Ref<Object> stranger = list.AddChild("Stranger");
    pool.Store(stranger);
    stage.Step();
    EXPECT_FALSE(stranger);
    // The object is gone by now, so this passes an empty reference; across both calls the line is
    // logged once.
    pool.Store(stranger);
    EXPECT_EQ(stage.Logged("cannot be stored"), 1);
}

TEST_F(ObjectPool, AnOlderHandlerTakesOverWhenTheNewestEnds) {
    stage.Add<ObjectPoolHandler>().Owner().Destroy();
    EXPECT_NE(ObjectPoolHandler::instance.Get(), &pool);
    stage.RunFrames(2);
    EXPECT_EQ(ObjectPoolHandler::instance.Get(), &pool);
}

}  // namespace
}  // namespace foundation
