#pragma once
#include "engine/core/PerEngine.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// Base of plain services created on first use and kept for the whole run.
// T derives from SingletonC<T> and has a public constructor without
// arguments. Creation happens exactly once even when the first requests race:
// one thread creates, the others wait for it. The creating thread asking for
// Instance from inside Initial gets nullptr.
template <typename T>
class SingletonC {
public:
    virtual ~SingletonC() = default;

    static T* Instance() {
        static_cast<void>(registered_);
        auto& holder = SingletonCreator::Get();
        std::unique_lock lock(holder.mutex);
        if (holder.instance) return holder.instance;
        if (holder.creating) {
            if (holder.creator == std::this_thread::get_id()) return nullptr;
            holder.done.wait(lock, [&] { return !holder.creating; });
            return holder.instance;
        }
        holder.creating = true;
        holder.creator = std::this_thread::get_id();
        lock.unlock();
        // The constructor has given every field its initial value; Initial
        // then runs before anyone else receives the object.
        T* created = new T();
        static_cast<SingletonC*>(created)->Initial();
        lock.lock();
        holder.instance = created;
        holder.creating = false;
        holder.done.notify_all();
        return created;
    }

    // Whether the service has been created (without creating it).
    static bool IsLive() {
        auto& holder = SingletonCreator::Get();
        std::lock_guard lock(holder.mutex);
        return holder.instance != nullptr;
    }

protected:
    // The set-up hook, run once right after construction.
    virtual void Initial() {}

private:
    struct SingletonCreator {
        std::mutex mutex;
        std::condition_variable done;
        // Owned here; kept at process exit so that no service is torn down
        // after the engine it talks to.
        T* instance = nullptr;
        bool creating = false;
        std::thread::id creator;

        static SingletonCreator& Get() {
            static auto* holder = new SingletonCreator();
            return *holder;
        }
    };

    // A new engine starts without the previous engine's services.
    static void Reset() {
        auto& holder = SingletonCreator::Get();
        T* old = nullptr;
        {
            std::lock_guard lock(holder.mutex);
            old = holder.instance;
            holder.instance = nullptr;
        }
        delete old;
    }

    static inline const bool registered_ = engine::ResetPerEngine("SingletonC", &SingletonC::Reset);
};
