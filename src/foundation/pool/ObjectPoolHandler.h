#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace foundation {

/// Keeps ready-made copies of list items, so that lists need not build and destroy them.
class ObjectPoolHandler : public Component {
public:
    enum class PoolType {
        None,
        ScannedKelvirune,
        SavedKelvirune,
        ModuleButton,
        TagButton,
        ActivityCategoryButton,
        ActivityButton,
        BrainTraining_AttentionBar,
        ActivityDetailComponent,
        ScannedMagene,
        SavedMagene,
        CognitiveTaskItem,
        PhysicalTaskItem,
        TrainingItem,
        SessionHistoryButton,
        PoolObject1 = 100,
        PoolObject2,
        PoolObject3,
        PoolObject4,
        PoolObject5,
        PoolObject6,
        PoolObject7,
        PoolObject8,
        PoolObject9,
        PoolObject10,
        PoolObject11,
        PoolObject12,
        PoolObject13,
        PoolObject14,
        PoolObject15,
        PoolObject16,
        PoolObject17,
        PoolObject18,
        PoolObject19,
        PoolObject20,
    };

    struct PoolObject {
        PoolType poolType = PoolType::None;
        Blueprint templateObject;
        /// Copies made at the start.
        int objectCount = 0;
        /// Where idle copies wait: the object named after the type, at or below the handler's. One is made
        /// if there is none.
        Ref<Object> targetParent;
        bool isPooled = false;
    };

    /// The newest handler, or after its end any other.
    static inline Ref<ObjectPoolHandler> instance;

    std::vector<PoolObject> poolObjects;

    /// A copy that is still inactive, or null when the type has no pool. An empty pool grows.
    Object* Spawn(PoolType poolType, Object& newParent, bool getRandom = false);
    /// Takes a copy back. An object that came from no pool is destroyed.
    void Store(const Ref<Object>& object);
    void IncreasePoolSize(const PoolObject& poolObject);

private:
    void OnCreate() override;
    void OnFrame() override;

    Object& HolderOf(PoolType poolType);
};

}  // namespace foundation
