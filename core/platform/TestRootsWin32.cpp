// The test roots on Windows: read by the known folders and the log-on entry.
#include <mutex>

#include "platform/TestRoots.h"
#include "platform/Win32Text.h"

namespace platform {

namespace {

struct TestRoots {
    std::mutex Lock;
    std::string Root;
    std::string RunKeyParent;
};

TestRoots& Roots() {
    static TestRoots roots;
    return roots;
}

}  // namespace

void SetTestRoots(const std::string& root, const std::string& runKeyParent) {
    std::lock_guard<std::mutex> lock(Roots().Lock);
    Roots().Root = win32::WithoutTrailingSeparators(root);
    Roots().RunKeyParent = runKeyParent;
}

std::string win32::TestRoot() {
    std::lock_guard<std::mutex> lock(Roots().Lock);
    return Roots().Root;
}

std::string win32::RunKeyParent() {
    std::lock_guard<std::mutex> lock(Roots().Lock);
    return Roots().RunKeyParent;
}

}  // namespace platform
