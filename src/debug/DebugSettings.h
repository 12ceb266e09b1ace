// DebugSettings - the settings of the debug tools, read through
// platform::Settings (settings record, then the environment variable, then
// the default below), so a developer's machine turns them on without a code
// change.
//
// developMode is off unless the setting says "1", "true", "on" or "yes"
// (any case); content copies it into the "DebugSetting" record. The sheet
// endpoint is the address of the spreadsheet service's documents before a
// document's identifier (e.g. "https://sheets.example/d/"); it has no
// default, so without it every table keeps the built-in data. Downloads
// give up after the timeout and refuse answers above the size cap.
#pragma once

#include <chrono>
#include <cstddef>

#include "platform/analytics/ServiceSettings.h"

namespace kro::GameDebug {

struct DebugSettings {
    static constexpr platform::SettingDefinition DevelopMode{"debug.developMode", "KRO_DEVELOP_MODE",
                                                             "false"};
    static constexpr platform::SettingDefinition SpreadSheetID{"debug.spreadSheetID", "KRO_SPREADSHEET_ID",
                                                               "kro-master-data"};
    static constexpr platform::SettingDefinition SheetEndpoint{"debug.sheetEndpoint", "KRO_SHEET_ENDPOINT",
                                                               ""};
    static constexpr platform::SettingDefinition SheetTimeoutMilliseconds{"debug.sheetTimeoutMs",
                                                                          "KRO_SHEET_TIMEOUT_MS", "10000"};
    static constexpr platform::SettingDefinition SheetMaxBytes{"debug.sheetMaxBytes", "KRO_SHEET_MAX_BYTES",
                                                               "4194304"};
    // Plain http only for a sheet server on this machine; anything else must be https.
    static constexpr platform::SettingDefinition SheetAllowPlainHttp{"debug.sheetAllowPlainHttp",
                                                                     "KRO_SHEET_ALLOW_PLAIN_HTTP", "false"};

    [[nodiscard]] static bool DevelopModeOn();
    [[nodiscard]] static bool PlainHttpAllowed();
    // A setting that is not a positive whole number falls back to its default, with a log line.
    [[nodiscard]] static std::chrono::milliseconds SheetTimeout();
    [[nodiscard]] static std::size_t SheetSizeCap();
};

}  // namespace kro::GameDebug
