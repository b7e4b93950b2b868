#include "foundation/pool/ObjectPoolHandler.h"

#include <algorithm>

#include "engine/Random.h"
#include "foundation/pool/ObjectPoolElement.h"

namespace foundation {
namespace {

constexpr int REFILL_COUNT = 5;

std::string NameOf(ObjectPoolHandler::PoolType type) {
    static constexpr const char* NAMES[] = {"None",
                                            "ScannedKelvirune",
                                            "SavedKelvirune",
                                            "ModuleButton",
                                            "TagButton",
                                            "ActivityCategoryButton",
                                            "ActivityButton",
                                            "BrainTraining_AttentionBar",
                                            "ActivityDetailComponent",
                                            "ScannedMagene",
                                            "SavedMagene",
                                            "CognitiveTaskItem",
                                            "PhysicalTaskItem",
                                            "TrainingItem",
                                            "SessionHistoryButton"};
    const int value = static_cast<int>(type);
    const int firstSpare = static_cast<int>(ObjectPoolHandler::PoolType::PoolObject1);
    if (value >= 0 && value < std::ssize(NAMES)) return NAMES[value];
    return fmt::format("PoolObject{}", value - firstSpare + 1);
}

}  // namespace

Object* ObjectPoolHandler::Spawn(PoolType poolType, Object& newParent, bool getRandom) {
    const auto pool = std::ranges::find_if(
        poolObjects, [&](const PoolObject& each) { return each.poolType == poolType && each.isPooled; });
    if (pool == poolObjects.end()) {
        LogError("Pool {} does not exist.", NameOf(poolType));
        return nullptr;
    }

    Object& holder = *pool->targetParent;
    if (holder.ChildCount() == 0) {
        LogError("Pool {} empty. Creating new objects.", NameOf(poolType));
        for (int i = 0; i < REFILL_COUNT; ++i) IncreasePoolSize(*pool);
        getRandom = false;
    }
    Object& copy = holder.Child(getRandom ? RandomIndex(holder.ChildCount()) : 0);
    copy.SetParent(newParent);
    return &copy;
}

void ObjectPoolHandler::Store(const Ref<Object>& object) {
    if (!object) return LogError("The object cannot be stored because it is missing.");
    object->SetActive(false);
    const auto* element = object->Find<ObjectPoolElement>();
    if (element && element->poolObject.targetParent) {
        object->SetParent(*element->poolObject.targetParent);
    } else {
        object->Destroy();
    }
}

void ObjectPoolHandler::IncreasePoolSize(const PoolObject& poolObject) {
    poolObject.targetParent->AddChild(NameOf(poolObject.poolType) + "Item", [&](Object& copy) {
        poolObject.templateObject(copy);
        copy.GetOrAdd<ObjectPoolElement>().poolObject = poolObject;
        copy.SetActive(false);
    });
}

void ObjectPoolHandler::OnCreate() {
    instance = *this;
    for (PoolObject& pool : poolObjects) {
        if (pool.poolType == PoolType::None || !pool.templateObject) continue;
        pool.targetParent = HolderOf(pool.poolType);
        pool.isPooled = true;
        for (int i = 0; i < pool.objectCount; ++i) IncreasePoolSize(pool);
    }
}

void ObjectPoolHandler::OnFrame() {
    if (!instance) instance = *this;
}

Object& ObjectPoolHandler::HolderOf(PoolType poolType) {
    const std::string name = NameOf(poolType);
    if (Object* holder = Owner().FindByName(name)) return *holder;
    return Owner().AddChild(name, [](Object& holder) { holder.SetActive(false); });
}

}  // namespace foundation
