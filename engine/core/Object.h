#pragma once
// Base of everything the engine can destroy, and the weak handle that reads as
// null once its object is gone.
#include <memory>
#include <string>

namespace mv {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Token that expires when this object is destroyed; handles watch it.
    std::weak_ptr<char> LifeToken() const { return life_; }
    // Expires every handle at once; the memory itself is freed by the owner later.
    void ExpireHandles() { life_.reset(); }
    bool Alive() const { return life_ != nullptr; }

private:
    std::shared_ptr<char> life_;
};

// A weak reference to an Object (a GameObject or a Component). Never dangles:
// get() returns nullptr from the moment the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) token_ = p->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace mv
