// The JSON writer against the reader. The first bytes as a float and as a double must read back as
// the same bits; any document the reader accepts, once written, must read back and write the same text.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/JsonReader.h"
#include "platform/io/JsonWriter.h"

namespace {

using platform::JsonReader;
using platform::JsonWriter;

std::optional<double> ReadNumber(const std::string& text) {
    auto r = JsonReader::Parse(text);
    if (!r.document || !r.dropped.empty() || !r.document->is_number()) return std::nullopt;
    return r.document->get<double>();
}

void FloatReadsBack(float f) {
    const std::string text = JsonWriter::FloatText(f);
    if (!std::isfinite(f)) {
        if (text != "null") std::abort();
        return;
    }
    const auto d = ReadNumber(text);
    const auto back = d ? JsonReader::ToFloat(*d) : std::nullopt;
    if (!back || std::bit_cast<uint32_t>(*back) != std::bit_cast<uint32_t>(f)) std::abort();
}

void DoubleReadsBack(double d) {
    const std::string text = JsonWriter::DoubleText(d);
    if (!std::isfinite(d)) {
        if (text != "null") std::abort();
        return;
    }
    const auto back = ReadNumber(text);
    if (!back || std::bit_cast<uint64_t>(*back) != std::bit_cast<uint64_t>(d)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= sizeof(float)) {
        float f;
        std::memcpy(&f, data, sizeof f);
        FloatReadsBack(f);
    }
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        DoubleReadsBack(d);
    }
    const auto read = JsonReader::ParseOrdered(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.document) return 0;
    const std::string once = JsonWriter::Dump(*read.document);
    const auto again = JsonReader::ParseOrdered(once);
    if (!again.document || !again.dropped.empty() || JsonWriter::Dump(*again.document) != once) std::abort();
    return 0;
}
