// Reads Teller.asi's version resource back through the Windows API, as Explorer's
// Properties > Details does, and checks it against the version it was built as.
// Usage: teller_version_check PATH-TO-Teller.asi MAJOR.MINOR.PATCH

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Counted rather than acted on at once, so one run reports every mismatch; main turns the count
// into the exit status.
int failures = 0;

// Prints the value found for passes as well as failures, so the output also records what the
// module carries.
void check(bool ok, const std::string& what, const std::string& seen) {
    std::printf("%s %s: %s\n", ok ? "ok  " : "FAIL", what.c_str(), seen.c_str());
    failures += ok ? 0 : 1;
}

std::string versionText(DWORD high, DWORD low) {
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
           std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

// The string table entry, in the first language the resource lists.
std::string stringValue(std::vector<char>& info, const char* name) {
    // Must match the layout of the resource's translation table, whose entries are two WORDs with
    // the language first, because the queried pointer is cast to this type.
    struct Translation {
        WORD language;
        WORD codePage;
    };
    // VerQueryValueA sets this to a place inside info and copies nothing, so it must not be freed
    // and is good only while the buffer lives.
    Translation* translations = nullptr;
    UINT size = 0;
    if (!VerQueryValueA(info.data(), "\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translations), &size) ||
        size < sizeof(Translation)) {
        return "(no translation table)";
    }
    char path[128];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translations->language,
                  translations->codePage, name);
    char* value = nullptr;
    if (!VerQueryValueA(info.data(), path, reinterpret_cast<void**>(&value), &size) || size == 0) {
        return "(missing)";
    }
    return std::string(value);
}

void checkFixedInfo(std::vector<char>& info, const std::string& expected) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    // A lone backslash asks for the root block. The size and signature are tested before any other
    // field is read.
    if (!VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &size) ||
        size < sizeof(VS_FIXEDFILEINFO) || fixed->dwSignature != 0xFEEF04BD) {
        check(false, "fixed file information", "missing");
        return;
    }
    const std::string file = versionText(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    const std::string product = versionText(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    // The fixed block has four parts and the expected version three, so 1.2.3 must appear here as
    // 1.2.3.0. The strings below are compared without the added part.
    check(file == expected + ".0", "FILEVERSION", file);
    check(product == expected + ".0", "PRODUCTVERSION", product);
    check(fixed->dwFileType == VFT_DLL, "file type",
          fixed->dwFileType == VFT_DLL ? "DLL" : "other");
}

void checkStrings(std::vector<char>& info, const std::string& expected) {
    // The names and the copyright line are fixed for the release; kept here on purpose.
    const struct {
        const char* name;
        std::string value;
    } exact[] = {
        {"FileVersion", expected},
        {"ProductVersion", expected},
        {"ProductName", "Teller"},
        {"OriginalFilename", "Teller.asi"},
        {"LegalCopyright", "Copyright (c) 2026 The Teller developers"},
    };
    for (const auto& entry : exact) {
        // An absent entry comes back as a text in parentheses, which equals none of the expected
        // values, so it fails and its line says why.
        const std::string seen = stringValue(info, entry.name);
        check(seen == entry.value, entry.name, seen);
    }
    const std::string description = stringValue(info, "FileDescription");
    check(description.find("Teller") != std::string::npos, "FileDescription", description);
}

} // namespace

int main(int argc, char** argv) {
    // The exit status is 2 for wrong usage, 1 for a missing resource or a failed check and 0 when
    // all agree.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PATH-TO-Teller.asi VERSION\n", argv[0]);
        return 2;
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(argv[1], &ignored);
    // Both checks read through pointers into this buffer, so it has to outlive them.
    std::vector<char> info(size);
    if (size == 0 || !GetFileVersionInfoA(argv[1], 0, size, info.data())) {
        std::printf("FAIL %s carries no version resource (error %lu)\n", argv[1],
                    static_cast<unsigned long>(GetLastError()));
        return 1;
    }
    checkFixedInfo(info, argv[2]);
    checkStrings(info, argv[2]);
    return failures == 0 ? 0 : 1;
}
