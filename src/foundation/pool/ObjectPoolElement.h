#pragma once

#include "foundation/pool/ObjectPoolHandler.h"

namespace foundation {

/// Marks a pooled copy with the pool that it goes back to.
class ObjectPoolElement : public Component {
public:
    ObjectPoolHandler::PoolObject poolObject;
};

}  // namespace foundation
