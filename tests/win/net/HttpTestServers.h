#pragma once
// The HTTP tests' own servers, both on the Linux side of Wine and on 127.0.0.1 only: the test
// server (tests/servers/http_server.py, one behaviour per path) and tinyproxy as a proxy with
// no upstream. Each is started in a scratch folder by the fixture that needs it, at a free port,
// and stopped by its own process id.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "tests/win/timers/TimerStoreFixture.h"

#ifndef LH_PYTHON3
#define LH_PYTHON3 "/usr/bin/python3"
#endif
#ifndef LH_TINYPROXY
#define LH_TINYPROXY "/usr/bin/tinyproxy"
#endif
#ifndef LH_KILL
#define LH_KILL "/bin/kill"
#endif

namespace lhtest {

// Wine's own path conversions; empty when not under Wine.
inline std::string UnixPath(const std::wstring& WindowsPath) {
    using Convert = char*(__cdecl*)(LPCWSTR);
    auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert) return {};
    char* path = convert(WindowsPath.c_str());
    std::string unix = path ? path : "";
    if (path) HeapFree(GetProcessHeap(), 0, path);
    return unix;
}

inline std::wstring DosPath(const std::string& UnixFile) {
    using Convert = WCHAR*(__cdecl*)(const char*);
    auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (!convert) return {};
    WCHAR* path = convert(UnixFile.c_str());
    std::wstring dos = path ? path : L"";
    if (path) HeapFree(GetProcessHeap(), 0, path);
    return dos;
}

// Starts a program of the Linux side (Wine runs it natively); Arguments are passed as they are.
inline bool StartHostProgram(const std::string& Program, const std::string& Arguments) {
    const std::wstring program = DosPath(Program);
    if (program.empty()) return false;
    std::wstring line = L"\"" + program + L"\" " + std::wstring(Arguments.begin(), Arguments.end());
    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    if (info.hThread) CloseHandle(info.hThread);
    if (info.hProcess) CloseHandle(info.hProcess);
    return true;
}

inline std::string ReadWholeFile(const std::wstring& Path) {
    std::string bytes;
    return lh::ReadFileBytes(Path, bytes) ? bytes : std::string();
}

// Waits for a file that a server writes once it listens.
inline std::string WaitForFile(const std::wstring& Path, DWORD TimeoutMs = 15000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < TimeoutMs; Sleep(50))
        if (GetFileAttributesW(Path.c_str()) != INVALID_FILE_ATTRIBUTES) return ReadWholeFile(Path);
    return {};
}

inline uint16_t FreeLoopbackPort() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    int size = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    closesocket(s);
    WSACleanup();
    return ntohs(address.sin_port);
}

// Whether something accepts connections at Port now.
inline bool Accepting(uint16_t Port) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(Port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool accepted = connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    closesocket(s);
    WSACleanup();
    return accepted;
}

// Waits until nothing accepts connections at Port any more.
inline bool PortClosed(uint16_t Port, DWORD TimeoutMs = 10000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < TimeoutMs; Sleep(100))
        if (!Accepting(Port)) return true;
    return !Accepting(Port);
}

// A scratch folder under %TEMP%, removed with everything in it.
class ServerFolder {
public:
    explicit ServerFolder(const wchar_t* Kind) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        static int serial = 0;
        path_ = std::wstring(temp) + L"lh-" + Kind + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++serial);
        RemoveTree(path_);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~ServerFolder() { RemoveTree(path_); }
    ServerFolder(const ServerFolder&) = delete;
    ServerFolder& operator=(const ServerFolder&) = delete;

    std::wstring File(const std::wstring& Name) const { return path_ + L"\\" + Name; }
    std::string Unix() const { return UnixPath(path_); }
    std::string UnixFile(const std::string& Name) const { return Unix() + "/" + Name; }
    // Written whole, so that the server never reads half of it.
    void Write(const std::wstring& Name, const std::string& Bytes) const {
        const std::wstring temporary = File(Name + L".tmp");
        HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, Bytes.data(), DWORD(Bytes.size()), &written, nullptr);
        CloseHandle(file);
        MoveFileExW(temporary.c_str(), File(Name).c_str(), MOVEFILE_REPLACE_EXISTING);
    }

private:
    std::wstring path_;
};

// Stops a server of the Linux side by the process id it left in its folder.
inline void StopByPid(const std::string& Pid) {
    if (Pid.find_first_not_of("0123456789\r\n ") != std::string::npos || Pid.empty()) return;
    StartHostProgram(LH_KILL, Pid.substr(0, Pid.find_first_of("\r\n ")));
}

class TestHttpServer {
public:
    TestHttpServer() {
        ok_ = StartHostProgram(LH_PYTHON3, "\"" + std::string(LH_HTTP_SERVER_SCRIPT) + "\" --dir \"" + folder_.Unix() +
                                               "\" --lifetime 900");
        port_ = uint16_t(std::atoi(WaitForFile(folder_.File(L"port")).c_str()));
    }
    ~TestHttpServer() {
        StopByPid(ReadWholeFile(folder_.File(L"pid")));
        if (port_) PortClosed(port_);
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    bool Running() const { return ok_ && port_ != 0; }
    uint16_t Port() const { return port_; }
    std::string Url(const std::string& Path) const { return "http://127.0.0.1:" + std::to_string(port_) + Path; }
    // What the update-information path answers with ("body", "notfound", ...), and the body.
    void SetMode(const std::string& Mode) const { folder_.Write(L"mode", Mode); }
    void SetBody(const std::string& Body) const { folder_.Write(L"body", Body); }
    // What "/case/setup" serves.
    void SetSetup(const std::string& Bytes) const { folder_.Write(L"setup", Bytes); }
    // Any other file of the server's folder that a behaviour reads ("headsize", "bulksize").
    void SetFile(const std::wstring& Name, const std::string& Bytes) const { folder_.Write(Name, Bytes); }
    // One JSON line per request so far: its request line and headers.
    std::vector<std::string> Requests() const {
        std::vector<std::string> lines;
        std::istringstream text(ReadWholeFile(folder_.File(L"requests.jsonl")));
        for (std::string line; std::getline(text, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }

private:
    ServerFolder folder_{L"httpd"};
    bool ok_ = false;
    uint16_t port_ = 0;
};

// tinyproxy on 127.0.0.1 at a free port, taking clients from 127.0.0.1 only, with no upstream.
class TestProxy {
public:
    TestProxy() : port_(FreeLoopbackPort()) {
        folder_.Write(L"tinyproxy.conf", "Port " + std::to_string(port_) +
                                             "\n"
                                             "Listen 127.0.0.1\n"
                                             "Allow 127.0.0.1\n"
                                             "Timeout 60\n"
                                             "MaxClients 20\n"
                                             "LogLevel Info\n"
                                             "PidFile \"" + folder_.UnixFile("tinyproxy.pid") + "\"\n"
                                             "LogFile \"" + folder_.UnixFile("tinyproxy.log") + "\"\n");
        ok_ = StartHostProgram(LH_TINYPROXY, "-d -c \"" + folder_.UnixFile("tinyproxy.conf") + "\"");
        ok_ = ok_ && !WaitForFile(folder_.File(L"tinyproxy.pid")).empty() && WaitForListening();
    }
    ~TestProxy() {
        StopByPid(ReadWholeFile(folder_.File(L"tinyproxy.pid")));
        PortClosed(port_);
    }
    TestProxy(const TestProxy&) = delete;
    TestProxy& operator=(const TestProxy&) = delete;

    bool Running() const { return ok_; }
    uint16_t Port() const { return port_; }
    std::string Log() const { return ReadWholeFile(folder_.File(L"tinyproxy.log")); }

private:
    bool WaitForListening() const {
        for (DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(50))
            if (Accepting(port_)) return true;
        return false;
    }

    ServerFolder folder_{L"tinyproxy"};
    uint16_t port_;
    bool ok_ = false;
};

// One test server for all the tests of a suite, over the suite's own fixture.
template <class Base = testing::Test>
class WithTestHttpServer : public Base {
protected:
    static void SetUpTestSuite() { server = new TestHttpServer; }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(server->Running()) << "the test server did not start";
    }
    inline static TestHttpServer* server = nullptr;
};

// And tinyproxy beside it, for the whole suite as well.
template <class Base = testing::Test>
class WithTestHttpServerAndProxy : public WithTestHttpServer<Base> {
protected:
    static void SetUpTestSuite() {
        WithTestHttpServer<Base>::SetUpTestSuite();
        proxy = new TestProxy;
    }
    static void TearDownTestSuite() {
        delete proxy;
        proxy = nullptr;
        WithTestHttpServer<Base>::TearDownTestSuite();
    }
    void SetUp() override {
        WithTestHttpServer<Base>::SetUp();
        ASSERT_TRUE(proxy->Running()) << "tinyproxy did not start";
    }
    inline static TestProxy* proxy = nullptr;
};

}  // namespace lhtest
