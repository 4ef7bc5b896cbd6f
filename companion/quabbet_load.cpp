// Loads quabbet.dll, from this program's folder or the path given, the way a
// host process would and checks what a process can see of it: it loads,
// exports nothing, lets threads start and end while it is loaded, unloads,
// and loads again away from its preferred base. Exits 0 when all holds;
// otherwise names each failure on stderr.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int failures = 0;

void Fail(const std::string& what) {
  std::fprintf(stderr, "quabbet_load: %s\n", what.c_str());
  ++failures;
}

// For a call that failed: adds the system's error code.
void FailCall(const std::string& call) {
  const DWORD error = GetLastError();
  Fail(call + " failed, error " + std::to_string(error));
}

std::wstring LibraryBesideThisProgram() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return L"quabbet.dll";
  std::wstring path(self, length);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"quabbet.dll";
}

void CheckNoExports(HMODULE library) {
  for (const char* name : {"DllEntry", "DllEntry@12", "_DllEntry@12", "DllMain", "Entry", "quabbet"}) {
    if (GetProcAddress(library, name) != nullptr) Fail(std::string("exports ") + name);
  }
  for (WORD ordinal : {WORD{1}, WORD{2}, WORD{0xFFFF}}) {
    if (GetProcAddress(library, MAKEINTRESOURCEA(ordinal)) != nullptr) {
      Fail("exports ordinal " + std::to_string(ordinal));
    }
  }
}

DWORD WINAPI ShortThread(LPVOID) { return 7; }

// The loader tells the library of the thread's start and of its end.
void CheckThreadStartsAndEnds() {
  HANDLE thread = CreateThread(nullptr, 0, ShortThread, nullptr, 0, nullptr);
  if (thread == nullptr) return FailCall("CreateThread");
  DWORD code = 0;
  if (WaitForSingleObject(thread, 10000) != WAIT_OBJECT_0) {
    Fail("the thread did not end");
  } else if (!GetExitCodeThread(thread, &code) || code != 7) {
    Fail("the thread ended with a wrong code");
  }
  CloseHandle(thread);
}

const IMAGE_NT_HEADERS* Headers(HMODULE library) {
  const auto* base = reinterpret_cast<const unsigned char*>(library);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  return reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
}

// ASLR may put the library anywhere: with its preferred place taken, it must
// still load, somewhere else.
void CheckLoadsElsewhere(const std::wstring& path, ULONG_PTR preferred, DWORD size) {
  void* taken = VirtualAlloc(reinterpret_cast<void*>(preferred), size, MEM_RESERVE, PAGE_NOACCESS);
  if (taken == nullptr) return FailCall("VirtualAlloc at the preferred base");
  HMODULE moved = LoadLibraryW(path.c_str());
  if (moved == nullptr) {
    FailCall("LoadLibraryW with the preferred base taken");
  } else {
    if (reinterpret_cast<ULONG_PTR>(moved) == preferred) Fail("loaded on a taken base");
    if (!FreeLibrary(moved)) FailCall("FreeLibrary of the moved library");
  }
  VirtualFree(taken, 0, MEM_RELEASE);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring path = argc > 1 ? argv[1] : LibraryBesideThisProgram();
  HMODULE library = LoadLibraryW(path.c_str());
  if (library == nullptr) {
    FailCall("LoadLibraryW");
    return 1;
  }
  const ULONG_PTR preferred = Headers(library)->OptionalHeader.ImageBase;
  const DWORD size = Headers(library)->OptionalHeader.SizeOfImage;

  CheckNoExports(library);
  CheckThreadStartsAndEnds();
  if (!FreeLibrary(library)) FailCall("FreeLibrary");
  if (GetModuleHandleW(path.c_str()) != nullptr) Fail("still loaded after FreeLibrary");

  CheckLoadsElsewhere(path, preferred, size);

  if (failures == 0) std::printf("quabbet_load: ok\n");
  return failures == 0 ? 0 : 1;
}
