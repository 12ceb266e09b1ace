// AttributionService - the mobile attribution service: one instance per
// application key, configured once with the store the game ships through,
// then told to connect whenever the game starts a scene or comes back to the
// foreground.
//
// Instances live for the process (ForApplication hands out the same one for
// the same key). A connect is recorded in the shared EventOutbox as an
// "attribution" event; the key appears there and in logs only masked.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class StoreType { AndroidAppStore = 0, AppleAppStore = 1 };

[[nodiscard]] std::string_view ToString(StoreType store) noexcept;  // "android_app_store", "apple_app_store"

class AttributionService {
public:
    [[nodiscard]] static AttributionService& ForApplication(std::string_view applicationKey);

    // Sets the store; an empty application key cannot be configured (error line).
    void Configure(StoreType store);
    [[nodiscard]] bool IsConfigured() const noexcept { return configured; }
    [[nodiscard]] StoreType Store() const noexcept { return store; }

    // Reports a session start; refused with an error line before Configure.
    void Connect();
    [[nodiscard]] int ConnectCount() const noexcept { return connects; }

    // Test-only: forgets every instance.
    static void ResetForTests();

    explicit AttributionService(std::string applicationKey) : key(std::move(applicationKey)) {}

private:
    std::string key;
    StoreType store = StoreType::AndroidAppStore;
    bool configured = false;
    int connects = 0;
};

}  // namespace platform
