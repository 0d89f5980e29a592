// The download window's speed beside a plain read, under Wine or Windows: 100 MB from the tests'
// own server on loopback, read from a bare socket into a file (a plain download, as curl -o makes
// it) and into nothing (what the loopback alone gives), and through the real download window (its
// client, its file writes, its progress and its message pumping). Prints MB/s and the process's
// CPU time of each, and their medians over the rounds; the window should reach at least half the
// plain download's speed. Run by hand:
//   tools/wine-run.sh build/win build/win/tools/download_window_bench.exe [megabytes] [rounds]
#include <windows.h>
#include <winsock2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/net/HttpClient.h"
#include "tests/bench/win/PerformanceClock.h"
#include "tests/win/net/HttpTestServers.h"
#include "updater/ApplicationWindow.h"
#include "updater/frmDown.h"
#include "updater/frmNote.h"

namespace {

double CpuSeconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto seconds = [](FILETIME t) {
        return double((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

struct Run {
    int64_t Bytes = 0;
    double Seconds = 0;
    double Cpu = 0;
    double MBps() const { return Seconds > 0 ? double(Bytes) / 1e6 / Seconds : 0; }
};

void Print(const char* name, const Run& run) {
    std::printf("%-34s %8.1f MB in %6.2f s: %7.1f MB/s, CPU %5.2f s\n", name, double(run.Bytes) / 1e6, run.Seconds,
                run.MBps(), run.Cpu);
}

// GET on a blocking socket in pieces as large as the client's, the answer written to a file as a
// plain download writes it, or dropped.
Run PlainRead(uint16_t port, const std::wstring& file) {
    Run run;
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    const double start = lhbench::PerformanceMs(), cpu = CpuSeconds();
    HANDLE out = file.empty() ? INVALID_HANDLE_VALUE
                              : CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
        const char request[] = "GET /case/bulk HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        send(s, request, int(sizeof request - 1), 0);
        std::vector<char> buffer(1024 * 1024);
        DWORD written = 0;
        for (int got; (got = recv(s, buffer.data(), int(buffer.size()), 0)) > 0;) {
            run.Bytes += got;
            if (out != INVALID_HANDLE_VALUE) WriteFile(out, buffer.data(), DWORD(got), &written, nullptr);
        }
    }
    closesocket(s);
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    run.Seconds = (lhbench::PerformanceMs() - start) / 1000;
    run.Cpu = CpuSeconds() - cpu;
    if (!file.empty()) DeleteFileW(file.c_str());
    WSACleanup();
    return run;
}

// Gives the notice a new.dat naming the server's bulk body.
class NoteHttp final : public lh::net::HttpClient {
public:
    explicit NoteHttp(std::string Body) : body_(std::move(Body)) {}
    lh::net::HttpResult Get(const lh::net::HttpRequest&, const lh::net::HttpHandlers& Handlers) override {
        if (Handlers.OnWorkBegin) Handlers.OnWorkBegin(int64_t(body_.size()));
        if (Handlers.OnWork) Handlers.OnWork(body_, int64_t(body_.size()));
        return {};
    }
    void Cancel() override {}

private:
    std::string body_;
};

// The window's own kind of client, pumping as the window's does, timed from the request to
// its end: the signature check that follows is not the transfer's.
class TimedHttp final : public lh::net::HttpClient {
public:
    TimedHttp() : client_(lh::net::MakeWinsockHttpClient([] { lh::ui::App().ProcessMessages(); })) {}
    lh::net::HttpResult Get(const lh::net::HttpRequest& Request, const lh::net::HttpHandlers& Handlers) override {
        const double start = lhbench::PerformanceMs(), cpu = CpuSeconds();
        const lh::net::HttpResult result = client_->Get(Request, Handlers);
        run.Seconds = (lhbench::PerformanceMs() - start) / 1000;
        run.Cpu = CpuSeconds() - cpu;
        run.Bytes = result.Received;
        return result;
    }
    void Cancel() override { client_->Cancel(); }
    Run run;

private:
    std::unique_ptr<lh::net::HttpClient> client_;
};

Run ThroughTheWindow(const lhtest::TestHttpServer& server, int64_t size, const lhtest::ServerFolder& folder) {
    const lh::RegistryRoot settings{HKEY_CURRENT_USER, L"Software\\Lumen Hour download bench"};
    NoteHttp noteHttp("[Lumen Hour New Version]\r\n2.0.0.0\r\n" + server.Url("/case/bulk") + "\r\n" +
                      std::to_string(size) + "\r\n");
    TimedHttp http;
    lh::ApplicationWindow application{lh::NetApplicationTitle};
    {
        lh::TfrmNote note(lh::NoteOptions{.Arguments = {L"/u:10", L"/v:1.0.0.0"},
                                          .ProgramPath = folder.File(L"lumennet.exe"),
                                          .Resources = GetModuleHandleW(nullptr),
                                          .UpdateInfoURL = L"http://127.0.0.1:9/archive/lh/new.dat",
                                          .SettingsRoot = settings,
                                          .Http = &noteHttp,
                                          .Owner = application.Handle()});
        lh::TfrmDown down(note, lh::DownOptions{.Http = &http,
                                                 .Box = [](HWND, const std::wstring&, UINT, int) { return IDOK; }});
        down.Show();
        lh::ui::App().ProcessMessages();
        down.btnStart.Click();
        if (down.Result() != lh::DownInvalidFile)  // the bulk body carries no signature
            std::printf("  outcome %d\n", int(down.Result()));
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, settings.Path.c_str());
    DeleteFileW(folder.File(L"update.exe.part").c_str());
    return http.run;
}

Run Median(std::vector<Run> runs) {
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.Seconds < b.Seconds; });
    return runs[runs.size() / 2];
}

}  // namespace

// [megabytes] [rounds]: the three kinds in turn, each round; the medians decide.
int main(int argc, char** argv) {
    const long long megabytes = argc > 1 ? std::atoll(argv[1]) : 100;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int64_t size = megabytes * 1000 * 1000;
    lhtest::TestHttpServer server;
    if (!server.Running()) {
        std::fprintf(stderr, "the test server did not start\n");
        return 1;
    }
    server.SetFile(L"bulksize", std::to_string(size));
    lhtest::ServerFolder module{L"download-bench"};
    std::vector<Run> plain, plainToFile, window;
    for (int round = 0; round < rounds; ++round) {
        plain.push_back(PlainRead(server.Port(), {}));
        Print("plain read into nothing", plain.back());
        plainToFile.push_back(PlainRead(server.Port(), module.File(L"plain.bin")));
        Print("plain read into a file", plainToFile.back());
        window.push_back(ThroughTheWindow(server, size, module));
        Print("through the download window", window.back());
    }
    std::printf("medians of %d rounds:\n", rounds);
    Print("plain read into nothing", Median(plain));
    Print("plain read into a file", Median(plainToFile));
    Print("through the download window", Median(window));
    const double ratio = Median(plainToFile).MBps() > 0 ? Median(window).MBps() / Median(plainToFile).MBps() : 0;
    std::printf("the window at %.0f%% of the plain download's speed (at least 50%% wanted), %.0f%% of the read "
                "into nothing\n",
                ratio * 100, Median(plain).MBps() > 0 ? Median(window).MBps() / Median(plain).MBps() * 100 : 0);
    for (const Run& run : window)
        if (run.Bytes != size) return 2;
    return ratio >= 0.5 ? 0 : 2;
}
