// The system's error texts on Windows.
#include "platform/SystemErrorText.h"
#include "platform/Win32Text.h"

namespace platform {

std::string SystemErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its pointer in
    // buffer, which is why buffer's address is passed.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text = length && buffer ? win32::Utf8FromWide(buffer, length) : std::string();
    if (buffer) LocalFree(buffer);
    text = InnerSentence(std::move(text));
    // An unknown code, or a text that trims to nothing, falls back to the numbered form.
    return text.empty() ? "Windows error " + std::to_string(code) : text;
}

}  // namespace platform
