/*
 * Keeps idle objects in one queue per class. The table of queues is keyed by full class name, with
 * a second index by type that spares working the name out again; both lead to the same
 * ReferenceCollection. Calls find the collection under the table's lock and then work under the
 * collection's own. ClearAll takes both, table first, and destroys the collections, so a reference
 * to one must not be kept across it.
 */
#include "framework/ReferencePool.h"

#include <unordered_map>

#include "framework/GameFrameworkException.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

namespace Tarnwell {

namespace {
struct Pools {
    std::mutex lock;
    // std::map: collections never move, so references to them stay valid.
    std::map<std::string, std::unique_ptr<ReferenceCollection>, std::less<>> collections;
    // Plain pointers into collections, which owns the objects; the two maps must be emptied
    // together.
    std::unordered_map<std::type_index, ReferenceCollection*> byType;
};
Pools& pools() {
    static Pools p;
    return p;
}
const engine::StaticReset reset("Tarnwell::ReferencePool", [] { ReferencePool::ClearAll(); });
}  // namespace

void ReferenceCollection::push(std::unique_ptr<IReference> reference) {
    if (size_ == m_References.size()) {
        // Full: unroll the ring into a buffer twice the size.
        std::vector<std::unique_ptr<IReference>> grown(m_References.empty() ? 8 : size_ * 2);
        // With 8 slots and head_ at 3, slots 3 to 7 move to 0 to 4 and slots 0 to 2 to 5 to 7. The
        // oldest is then first, so head_ can restart at 0.
        for (size_t i = 0; i < size_; ++i)
            grown[i] = std::move(m_References[(head_ + i) % m_References.size()]);
        m_References = std::move(grown);
        head_ = 0;
    }
    m_References[(head_ + size_) % m_References.size()] = std::move(reference);
    ++size_;
}

std::unique_ptr<IReference> ReferenceCollection::pop() {
    if (size_ == 0) return nullptr;
    std::unique_ptr<IReference> out = std::move(m_References[head_]);
    head_ = (head_ + 1) % m_References.size();
    --size_;
    return out;
}

std::unique_ptr<IReference> ReferenceCollection::Acquire() {
    std::lock_guard<std::mutex> guard(lock_);
    return pop();
}

void ReferenceCollection::Release(std::unique_ptr<IReference> reference) {
    // Runs before the lock is taken, because Clear is the class's own code: releasing another
    // object of the same class from it would otherwise lock this mutex twice. The reference must
    // not be null; ReleaseReference checks that.
    reference->Clear();
    std::lock_guard<std::mutex> guard(lock_);
    push(std::move(reference));
}

void ReferenceCollection::Add(const std::function<std::unique_ptr<IReference>()>& make,
                              int count) {
    for (int i = 0; i < count; ++i) {
        // Made outside the lock, so a constructor may use the pool itself.
        std::unique_ptr<IReference> made = make();
        std::lock_guard<std::mutex> guard(lock_);
        push(std::move(made));
    }
}

void ReferenceCollection::Remove(int count) {
    std::lock_guard<std::mutex> guard(lock_);
    // The popped object is destroyed here under the lock, so its destructor must not call back
    // into this collection.
    for (int i = 0; i < count && size_ > 0; ++i) pop();
}

void ReferenceCollection::RemoveAll() {
    std::lock_guard<std::mutex> guard(lock_);
    m_References.clear();
    head_ = size_ = 0;
}

int ReferenceCollection::UnusedReferenceCount() const {
    std::lock_guard<std::mutex> guard(lock_);
    return static_cast<int>(size_);
}

std::unique_ptr<IReference> ReferencePool::Acquire(const ReferenceType& referenceType) {
    std::unique_ptr<IReference> ref = GetReferenceCollection(referenceType.fullName).Acquire();
    if (ref) return ref;
    // Reached when the queue is empty; without a make function the caller gets null.
    return referenceType.make ? referenceType.make() : nullptr;
}

void ReferencePool::ReleaseReference(std::unique_ptr<IReference> reference) {
    if (!reference) {
        engine::Log::Error("要归还的引用为空");
        return;
    }
    // typeid on this reference gives the object's actual class, so an object released through a
    // base pointer still joins its own class's queue.
    const IReference& ref = *reference;
    CollectionOf(typeid(ref)).Release(std::move(reference));
}

int ReferencePool::Count() {
    std::lock_guard<std::mutex> guard(pools().lock);
    return static_cast<int>(pools().collections.size());
}

void ReferencePool::ClearAll() {
    std::lock_guard<std::mutex> guard(pools().lock);
    for (auto& [name, collection] : pools().collections) collection->RemoveAll();
    pools().collections.clear();
    pools().byType.clear();
}

ReferenceCollection& ReferencePool::GetReferenceCollection(const std::string& fullName) {
    std::lock_guard<std::mutex> guard(pools().lock);
    auto& slot = pools().collections[fullName];
    if (!slot) slot = std::make_unique<ReferenceCollection>();
    return *slot;
}

ReferenceCollection& ReferencePool::CollectionOf(const std::type_info& type) {
    {
        // The inner block ends this lock before GetReferenceCollection takes the same mutex, which
        // is not recursive. Two threads that both miss get the same collection by name and store
        // the same pointer.
        std::lock_guard<std::mutex> guard(pools().lock);
        auto it = pools().byType.find(type);
        if (it != pools().byType.end()) return *it->second;
    }
    ReferenceCollection& collection = GetReferenceCollection(engine::demangledName(type));
    std::lock_guard<std::mutex> guard(pools().lock);
    pools().byType[type] = &collection;
    return collection;
}

void ReferencePool::invalidCast(const IReference& found, const std::type_info& want) {
    throw GameFrameworkException("Specified cast is not valid: a pooled " +
                                 engine::demangledName(typeid(found)) + " is not a " +
                                 engine::demangledName(want) + ".");
}

}  // namespace Tarnwell
