// Union<T> - holds one value of a concrete class derived from the abstract T
// (a gun's attack pattern, an upgrade's attribute, a buff's effect...) and
// deep-copies it with its holder.
//
// T may be only declared where a Union<T> is copied or destroyed: the copy and
// delete operations are captured when a value is set, from the value's own
// class, and kept as two function pointers (no allocation besides the value's
// own copy). Set a value through its own class (Set(std::make_unique<ShotGun>()))
// - a value whose class is derived further than the given pointer type is
// refused, because its copy would be cut down to that type.
// `index` is the data editor's choice among the concrete classes; nothing reads it at run time.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Tessel::Common {

template <class T>
class Union {
public:
    int index = 0;

    Union() = default;
    template <class U>
    explicit Union(std::unique_ptr<U> value) {
        Set(std::move(value));
    }
    Union(const Union& other)
        : index(other.index), ops(other.ops), value(other.value ? other.ops->clone(other.value) : nullptr) {}
    Union(Union&& other) noexcept
        : index(other.index),
          ops(std::exchange(other.ops, nullptr)),
          value(std::exchange(other.value, nullptr)) {}
    Union& operator=(Union other) noexcept {
        std::swap(index, other.index);
        std::swap(ops, other.ops);
        std::swap(value, other.value);
        return *this;
    }
    ~Union() { Reset(); }

    // Replaces the value (an empty pointer empties the holder).
    template <class U>
    requires std::derived_from<U, T>
    void Set(std::unique_ptr<U> newValue) {
        if (newValue && typeid(*newValue) != typeid(U)) {
            throw std::invalid_argument(
                "Union::Set needs the value's own class, or its copies would be cut down");
        }
        Reset();
        if (newValue) {
            value = newValue.release();
            ops = &kOps<U>;
        }
    }
    template <class U, class... Args>
    requires std::derived_from<U, T> U& Emplace(Args&&... args) {
        auto created = std::make_unique<U>(std::forward<Args>(args)...);
        U& ref = *created;
        Set(std::move(created));
        return ref;
    }
    void Reset() noexcept {
        if (value != nullptr) ops->destroy(value);
        value = nullptr;
        ops = nullptr;
    }

    // The value, or nullptr when the holder is empty.
    [[nodiscard]] T* Item() noexcept { return value; }
    [[nodiscard]] const T* Item() const noexcept { return value; }
    [[nodiscard]] explicit operator bool() const noexcept { return value != nullptr; }

private:
    struct Ops {
        T* (*clone)(const T*);
        void (*destroy)(T*) noexcept;
    };
    template <class U>
    static constexpr Ops kOps{[](const T* original) -> T* { return new U(static_cast<const U&>(*original)); },
                              [](T* held) noexcept { delete static_cast<U*>(held); }};

    const Ops* ops = nullptr;
    T* value = nullptr;
};

}  // namespace Tessel::Common
