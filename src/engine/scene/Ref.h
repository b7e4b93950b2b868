#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Something that a `Ref` can point at, and that a listener can end with.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    /// Expires when this is destroyed.
    std::weak_ptr<const void> Life() const { return life; }

protected:
    Referent() = default;
    ~Referent() = default;

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak reference to an object or a component: it reads as empty once its target is destroyed. Going
/// through an empty one throws, which ends the task or callback and nothing else.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}

    Ref(T* target) : target(target) {
        if (target) life = target->Life();
    }

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!*this) ThrowEmptyRef(typeid(Ref));
        return *target;
    }

    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace engine
