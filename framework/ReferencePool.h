#pragma once
// Reusable objects, pooled per class: Acquire takes the oldest idle object of a class (or
// makes one), Release clears an object and gives it back to the pool of its own class, so a
// class's pool never holds more objects than were out at once. Thread-safe: one lock per
// class's queue, one for the table of queues.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/ClassInfo.h"

namespace Tarnwell {

class IReference {
  public:
    virtual ~IReference() = default;
    // Resets the object before it goes back into its pool.
    virtual void Clear() = 0;
};

// A poolable class known at run time: its full name and how to make one.
struct ReferenceType {
    std::string fullName;
    std::function<std::unique_ptr<IReference>()> make;
    template <class T>
    static ReferenceType of() {
        return {engine::demangledName(typeid(T)), [] { return std::make_unique<T>(); }};
    }
};

class ReferenceCollection {
  public:
    // The oldest idle object, or null when none is queued.
    std::unique_ptr<IReference> Acquire();
    void Release(std::unique_ptr<IReference> reference);
    void Add(const std::function<std::unique_ptr<IReference>()>& make, int count);
    // Drops the oldest min(count, queued) objects.
    void Remove(int count);
    void RemoveAll();
    int UnusedReferenceCount() const;

  private:
    // A first-in-first-out ring, so cycling objects through the pool does not allocate.
    void push(std::unique_ptr<IReference> reference);
    std::unique_ptr<IReference> pop();
    mutable std::mutex lock_;
    std::vector<std::unique_ptr<IReference>> m_References;
    size_t head_ = 0, size_ = 0;
};

class ReferencePool {
  public:
    template <class T>
    static std::unique_ptr<T> Acquire();
    static std::unique_ptr<IReference> Acquire(const ReferenceType& referenceType);
    // Clears the object and queues it under its own class. Null logs "要归还的引用为空".
    template <class T>
    static void Release(std::unique_ptr<T> reference) {
        std::unique_ptr<IReference> ref(reference.release());
        ReleaseReference(std::move(ref));
    }
    static void ReleaseReference(std::unique_ptr<IReference> reference);
    template <class T>
    static void Add(int count) {
        CollectionOf(typeid(T))
            .Add([] { return std::make_unique<T>(); }, count);
    }
    template <class T>
    static void Remove(int count) {
        CollectionOf(typeid(T)).Remove(count);
    }
    template <class T>
    static void RemoveAll() {
        CollectionOf(typeid(T)).RemoveAll();
    }
    // Idle objects queued for T.
    template <class T>
    static int UnusedReferenceCount() {
        return CollectionOf(typeid(T)).UnusedReferenceCount();
    }
    // The number of collections (one per class ever pooled).
    static int Count();
    // Empties every collection, then removes them all.
    static void ClearAll();
    // The collection for a class's full name, made empty when absent.
    static ReferenceCollection& GetReferenceCollection(const std::string& fullName);
    // The same, found by the class itself (its full name is worked out once).
    static ReferenceCollection& CollectionOf(const std::type_info& type);

  private:
    [[noreturn]] static void invalidCast(const IReference& found, const std::type_info& want);
};

template <class T>
std::unique_ptr<T> ReferencePool::Acquire() {
    std::unique_ptr<IReference> ref =
        CollectionOf(typeid(T)).Acquire();
    if (!ref) return std::make_unique<T>();
    T* typed = dynamic_cast<T*>(ref.get());
    if (!typed) invalidCast(*ref, typeid(T));
    ref.release();
    return std::unique_ptr<T>(typed);
}

}  // namespace Tarnwell
