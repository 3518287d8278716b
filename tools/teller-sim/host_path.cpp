#include "host_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace teller {

#ifdef _WIN32
// Wine's kernel32 names the Linux file behind a Windows path; Windows itself has
// no such export, and there the Windows path is the one to show.
std::string hostPath(const std::filesystem::path& path) {
    using UnixFileName = char*(__cdecl*)(const wchar_t*);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto unixFileName = kernel == nullptr
                                  ? nullptr
                                  : reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
                                        GetProcAddress(kernel, "wine_get_unix_file_name")));
    char* name = unixFileName != nullptr ? unixFileName(path.wstring().c_str()) : nullptr;
    if (name == nullptr) {
        return path.string();
    }
    std::string unixPath = name;
    HeapFree(GetProcessHeap(), 0, name);
    return unixPath;
}
#else
std::string hostPath(const std::filesystem::path& path) {
    return path.string();
}
#endif

} // namespace teller
