// Event<Args...> - a multicast event of a scene's event bundle: an ordered
// list of listeners called synchronously, in the order they were appended,
// with the raiser's arguments.
//
//   ListenerId id = gameEvent.onOneTouchBegin.Append([this](platform::Vec3 p) { ... });
//   gameEvent.onOneTouchBegin.Raise(position);
//   gameEvent.onOneTouchBegin.Remove(id);
//   gameEvent.onGetCurrency.Assign(...);   // the only listener from now on
// Raising an event without listeners does nothing. A listener appended
// during a raise is first called by the next raise; a listener removed
// during a raise is not called from then on. A listener may raise further
// events (also this one); those are delivered before the outer raise goes on.
// Raising allocates nothing; arguments reach every listener as lvalues, so a
// temporary can be handed to an event whose listeners take a reference.
// Main thread only. An event is neither copied nor moved: listeners capture
// the systems that appended them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace Tessel {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId Append(Listener listener) {
        const ListenerId id = nextId++;
        // A deque keeps the listeners in place while one of them appends another.
        entries.push_back(Entry{id, std::move(listener), false});
        return id;
    }

    // Drops every listener and makes this the only one, as a replaceable
    // hook would; listeners appended afterwards run after it. Inside a raise
    // the dropped ones are not called from then on and this one waits for
    // the next raise, as for Remove and Append.
    ListenerId Assign(Listener listener) {
        if (raising > 0) {
            for (Entry& entry : entries)
                entry.removed = true;  // erased once the outermost raise has finished
            hasRemoved = true;
        } else {
            entries.clear();
        }
        return Append(std::move(listener));
    }

    // False when no listener has that id (already removed, or never appended here).
    bool Remove(ListenerId id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id != id || it->removed) continue;
            if (raising > 0) {
                it->removed = true;  // erased once the outermost raise has finished
                hasRemoved = true;
            } else {
                entries.erase(it);
            }
            return true;
        }
        return false;
    }

    template <class... Ts>
    requires(sizeof...(Ts) == sizeof...(Args)) void Raise(Ts&&... args) {
        const std::size_t count = entries.size();
        if (count == 0) return;
        RaiseScope scope(*this);
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = entries[i];
            if (!entry.removed) entry.listener(args...);
        }
    }

    [[nodiscard]] int ListenerCount() const noexcept {
        int live = 0;
        for (const Entry& entry : entries) live += entry.removed ? 0 : 1;
        return live;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool removed;
    };
    struct RaiseScope {
        explicit RaiseScope(Event& e) noexcept : event(e) { ++event.raising; }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        ~RaiseScope() {
            if (--event.raising == 0 && event.hasRemoved) {
                std::erase_if(event.entries, [](const Entry& entry) { return entry.removed; });
                event.hasRemoved = false;
            }
        }
        Event& event;
    };

    std::deque<Entry> entries;
    ListenerId nextId = 1;
    int raising = 0;
    bool hasRemoved = false;
};

}  // namespace Tessel
