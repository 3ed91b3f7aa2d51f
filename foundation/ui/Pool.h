#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <deque>
#include <utility>

namespace Assets::Scripts::PooledScrollList {

// An object pool of copies of a template whose root carries a T. Idle items
// wait, inactive, under a holder object below the parent; handed-out items
// are moved under the parent itself. The pool grows on demand and never
// shrinks.
template <typename T>
class Pool {
public:
    Pool(engine::ObjectTemplate itemTemplate, engine::Transform* parentObject, int poolCapacity)
        : _itemTemplate(std::move(itemTemplate)), _parentObject(parentObject) {
        engine::GameObject* holder = engine::GameObject::Create("[" + engine::ShortTypeName<T>() + "] Pool");
        holder->transform()->SetParent(parentObject, false);
        _poolRoot = holder->transform();
        for (int i = 0; i < poolCapacity; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(_itemTemplate, holder->transform(), false);
            copy->SetActive(false);
            _itemsQueue.emplace_back(copy->GetComponent<T>());
        }
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    virtual ~Pool() = default;

    // The number of idle items.
    int Count() const { return static_cast<int>(_itemsQueue.size()); }

    // The oldest idle item, or a new copy when none is idle; active, under the parent.
    T* GetNext() {
        T* item = nullptr;
        while (!item && !_itemsQueue.empty()) {
            item = _itemsQueue.front().get();
            _itemsQueue.pop_front();
        }
        if (item) {
            item->transform()->SetParent(_parentObject.get(), false);
        } else {
            item = engine::Object::Instantiate(_itemTemplate, _parentObject.get(), false)->template GetComponent<T>();
        }
        item->gameObject()->SetActive(true);
        return item;
    }

    // Deactivates the item, resets its placement and queues it under the holder.
    void Return(T* item) {
        if (!item || !_poolRoot) return;
        item->gameObject()->SetActive(false);
        item->transform()->position(engine::Vector3::zero());
        item->transform()->localRotation(engine::Quaternion::identity());
        item->transform()->SetParent(_poolRoot.get(), false);
        _itemsQueue.emplace_back(item);
    }

    // Destroys the idle items and the holder; items handed out are left alone.
    virtual void Dispose() {
        for (auto& item : _itemsQueue)
            if (item) engine::Object::Destroy(item->gameObject());
        if (_poolRoot) engine::Object::Destroy(_poolRoot->gameObject());
        _itemTemplate = {};
        _parentObject = nullptr;
        _poolRoot = nullptr;
        _itemsQueue.clear();
    }

private:
    engine::ObjectTemplate _itemTemplate;
    engine::Ref<engine::Transform> _parentObject;
    engine::Ref<engine::Transform> _poolRoot;
    std::deque<engine::Ref<T>> _itemsQueue;
};

} // namespace Assets::Scripts::PooledScrollList
