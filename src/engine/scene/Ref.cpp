/*
 * Raises the logic error for an empty `Ref`, naming the reference type.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>

namespace engine {

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error(std::string("Empty reference: ") + refType.name());
}

}  // namespace engine
