/*
 * Builds the address of one sheet, fetches it with a blocking request and turns the answer into
 * CSV rows. Download goes through the stages in order (endpoint setting, SheetAddress, fetch,
 * IsText, parse) and returns at the first failure with the reason in error and rows still empty.
 * No state is kept between calls.
 */
#include "debug/SheetDownloader.h"

#include "debug/DebugSettings.h"
#include "platform/web/WebClient.h"

namespace kro::GameDebug {

std::string SheetDownloader::SheetAddress(std::string_view endpoint, std::string_view spreadSheetID,
                                          std::string_view sheetName) {
    std::string address(endpoint);
    // The endpoint goes in verbatim, so it must already end with whatever separates it from the
    // identifier. A '/' inside the identifier becomes %2F and starts no new path segment.
    address += platform::WebClient::EncodeQueryValue(spreadSheetID);
    address += SheetQuery;
    address += platform::WebClient::EncodeQueryValue(sheetName);
    return address;
}

SheetDownload SheetDownloader::Download(std::string_view spreadSheetID, std::string_view sheetName) {
    SheetDownload download;
    const std::string endpoint = platform::Settings::Get(DebugSettings::SheetEndpoint);
    if (endpoint.empty()) {
        download.error = "no sheet endpoint is set (setting " +
                         std::string(DebugSettings::SheetEndpoint.name) + " or " +
                         std::string(DebugSettings::SheetEndpoint.environmentVariable) + ")";
        return download;
    }
    const platform::WebClient client(platform::WebFetchOptions{
        DebugSettings::SheetTimeout(), DebugSettings::SheetSizeCap(), DebugSettings::PlainHttpAllowed()});
    const platform::WebResult answer = client.Fetch(SheetAddress(endpoint, spreadSheetID, sheetName));
    if (!answer.Ok()) {
        download.error = answer.error;
        return download;
    }
    if (!IsText(answer.body)) {
        download.error = "the answer is not text";
        return download;
    }
    download.rows = Tessel::Common::CSVReader::LoadCSVRevice(answer.body);
    return download;
}

bool SheetDownloader::IsText(std::string_view body) {
    std::size_t i = 0;
    while (i < body.size()) {
        const auto lead = static_cast<unsigned char>(body[i]);
        if (lead == 0) return false;
        std::size_t length = 1;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC2) {
            length = 2;
        } else if (lead >= 0x80) {
            return false;  // a continuation byte or an over-long lead byte
        }
        // Bytes from 0xF5 up took the 0xE0 branch with length 3 and are turned away here. The
        // length test comes before the loop, so a sequence cut off by the end of body, such as a
        // lone 0xE2, is refused without reading past it.
        if (lead >= 0xF5 || i + length > body.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(body[i + k]) & 0xC0U) != 0x80U) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace kro::GameDebug
