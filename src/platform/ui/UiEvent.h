// UiEvent - the listener list of a widget event (a button's click, a
// slider's value change).
//
// Listeners run in the order they were added. A listener added while the
// event is being raised is not called by that raise; one removed (or all
// removed) during a raise is not called afterwards. Listeners are runtime
// wiring: a copied widget starts without any. Raising allocates nothing.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& /*other*/) {}
    UiEvent& operator=(const UiEvent&) = delete;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        entries.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(int id) {
        for (Entry& entry : entries) {
            if (entry.id == id) entry.listener = nullptr;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& entry : entries) entry.listener = nullptr;
        Compact();
    }
    [[nodiscard]] int ListenerCount() const {
        int count = 0;
        for (const Entry& entry : entries) count += entry.listener ? 1 : 0;
        return count;
    }

    void Invoke(Args... args) {
        ++raising;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
            if (entries[i].listener) entries[i].listener(args...);
        }
        --raising;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    void Compact() {
        if (raising == 0) std::erase_if(entries, [](const Entry& e) { return !e.listener; });
    }

    std::vector<Entry> entries;
    int lastId = 0;
    int raising = 0;
};

}  // namespace platform
