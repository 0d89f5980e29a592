// What the traffic log costs a download, under Wine or Windows: 100 MB from the tests' own
// server on loopback through the Winsock client, written to a file as the download window does,
// once with the log as it runs without a debugger and once as if one were attached (the body's
// bytes then go to the debugger output too). Prints MB/s; run by hand:
//   tools/wine-run.sh build/win build/win/tools/download_bench.exe [megabytes]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/net/HttpClient.h"
#include "tests/bench/win/PerformanceClock.h"
#include "tests/win/net/HttpTestServers.h"

namespace {


void Run(const char* name, const lhtest::TestHttpServer& server, const std::wstring& file, bool debuggerView) {
    auto client = lh::net::MakeWinsockHttpClient([] {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    });
    HANDLE out = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    lh::net::HttpHandlers handlers{
        .OnWork = [out](std::string_view data, int64_t) {
            DWORD written = 0;
            return WriteFile(out, data.data(), DWORD(data.size()), &written, nullptr) && written == data.size();
        },
        .OnLog = lh::net::LogToDebugger,
        .LogBody = debuggerView ? std::function<bool()>([] { return true; }) : lh::net::DebuggerAttached,
    };
    const double start = lhbench::PerformanceMs();
    const lh::net::HttpResult result = client->Get({.Url = server.Url("/case/bulk")}, handlers);
    const double elapsed = (lhbench::PerformanceMs() - start) / 1000;
    CloseHandle(out);
    DeleteFileW(file.c_str());
    const double megabytes = double(result.Received) / 1e6;
    std::printf("%-24s %8.1f MB in %6.2f s: %7.1f MB/s%s\n", name, megabytes, elapsed, megabytes / elapsed,
                result.Ok() ? "" : " (failed)");
}

}  // namespace

int main(int argc, char** argv) {
    const long megabytes = argc > 1 ? std::atol(argv[1]) : 100;
    lhtest::TestHttpServer server;
    if (!server.Running()) {
        std::fprintf(stderr, "the test server did not start\n");
        return 1;
    }
    server.SetFile(L"bulksize", std::to_string(megabytes * 1000 * 1000));
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring file = std::wstring(temp) + L"lh-download-bench.bin";
    std::printf("debugger attached: %s\n", lh::net::DebuggerAttached() ? "yes" : "no");
    Run("without a debugger", server, file, false);
    Run("as if one were attached", server, file, true);
    return 0;
}
