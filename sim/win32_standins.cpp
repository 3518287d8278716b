// Stand-ins for the Windows functions the plug-in calls, for the native build.
// The profile reader follows wine's behaviour, which the settings tests hold both
// builds to: only the first section of a name counts; a value is the text after '=',
// trimmed and unquoted. GetPrivateProfileIntA cuts it to 29 characters and reads an
// integer with an optional sign and 0x/0o/0b prefix up to the first other
// character, wrapping silently; no file, section, key or text gives the default.
// GetPrivateProfileStringA gives the text as it is, cut to the buffer, or the
// default when there is no file, section or key.

#include "sim/win32_standins.h"
#include "native/win32.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// GetPrivateProfileIntA reads the value into a 30-character buffer.
constexpr std::size_t maxValueLength = 29;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string posixPath(const char* path) {
    std::string result = path;
    for (char& c : result) {
        if (c == '\\') {
            c = '/';
        }
    }
    return result;
}

std::optional<std::string> profileValue(const char* section, const char* key, const char* path,
                                        std::size_t cutTo = std::string::npos) {
    std::ifstream file(posixPath(path), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    bool inSection = false;
    bool firstLine = true;
    std::string line;
    while (std::getline(file, line)) {
        if (firstLine && line.starts_with(byteOrderMark)) {
            line.erase(0, byteOrderMark.size());
        }
        firstLine = false;
        const std::string text = trim(line);
        if (!text.empty() && text.front() == '[') {
            if (inSection) {
                return std::nullopt; // the first section of that name ended without the key
            }
            const auto close = text.find(']');
            inSection =
                close != std::string::npos && sameName(trim(text.substr(1, close - 1)), section);
            continue;
        }
        const auto equals = text.find('=');
        if (inSection && equals != std::string::npos &&
            sameName(trim(text.substr(0, equals)), key)) {
            std::string value = trim(text.substr(equals + 1));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return value.substr(0, cutTo);
        }
    }
    return std::nullopt;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 10 : 99;
}

UINT parseProfileInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        const char prefix =
            static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
        if (base != 10) {
            i += 2;
        }
    }
    std::uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= static_cast<int>(base)) {
            break;
        }
        value = value * base + static_cast<std::uint32_t>(digit);
    }
    return negative ? 0u - value : value;
}

// Windows compares variable names without regard to case.
struct NameLess {
    bool operator()(std::string_view a, std::string_view b) const {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            const int ca = std::toupper(static_cast<unsigned char>(a[i]));
            const int cb = std::toupper(static_cast<unsigned char>(b[i]));
            if (ca != cb) {
                return ca < cb;
            }
        }
        return a.size() < b.size();
    }
    using is_transparent = void;
};

// The process environment as the plug-in sees it: only what it set itself, since
// a game process starts with none of Teller's variables.
std::map<std::string, std::string, NameLess>& environment() {
    static std::map<std::string, std::string, NameLess> variables;
    return variables;
}

} // namespace

extern "C" DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size) {
    const auto found = environment().find(std::string_view(name));
    if (found == environment().end()) {
        return 0;
    }
    const std::string& value = found->second;
    if (value.size() >= size) {
        return static_cast<DWORD>(value.size() + 1); // the size needed, terminator included
    }
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return static_cast<DWORD>(value.size());
}

extern "C" BOOL SetEnvironmentVariableA(const char* name, const char* value) {
    const auto found = environment().find(std::string_view(name));
    if (value == nullptr) {
        if (found != environment().end()) {
            environment().erase(found);
        }
    } else if (found != environment().end()) {
        found->second = value;
    } else {
        environment().emplace(name, value);
    }
    return TRUE;
}

extern "C" DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(::getpid());
}

extern "C" DWORD GetTickCount() {
    using namespace std::chrono;
    return static_cast<DWORD>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

extern "C" UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                                      const char* path) {
    const auto value = profileValue(section, key, path, maxValueLength);
    if (!value || value->empty()) {
        return static_cast<UINT>(defaultValue);
    }
    return parseProfileInt(*value);
}

// As wine: a default is copied with its trailing spaces cut; a buffer of no size
// takes nothing.
extern "C" DWORD GetPrivateProfileStringA(const char* section, const char* key,
                                          const char* defaultValue, char* buffer, DWORD size,
                                          const char* path) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    std::string text;
    if (const auto value = profileValue(section, key, path)) {
        text = *value;
    } else if (defaultValue != nullptr) {
        text = defaultValue;
        text.erase(text.find_last_not_of(' ') + 1);
    }
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}

// Only whether the path names anything matters to the plug-in.
extern "C" DWORD GetFileAttributesA(const char* path) {
    struct stat status {};
    return ::stat(posixPath(path).c_str(), &status) == 0 ? 0x80u : INVALID_FILE_ATTRIBUTES;
}

// As Windows: the length without the terminator, or the size needed if it does not fit.
extern "C" DWORD GetCurrentDirectoryA(DWORD capacity, char* buffer) {
    const std::string folder = std::filesystem::current_path().string();
    if (folder.size() + 1 > capacity) {
        return static_cast<DWORD>(folder.size() + 1);
    }
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<DWORD>(folder.size());
}

extern "C" void OutputDebugStringA(const char* text) {
    sim::debugOutput().emplace_back(text);
}

namespace sim {
std::vector<std::string>& debugOutput() {
    static std::vector<std::string> lines;
    return lines;
}

std::vector<std::string> environmentNames() {
    std::vector<std::string> names;
    for (const auto& [name, value] : environment()) {
        names.push_back(name);
    }
    return names;
}
} // namespace sim
