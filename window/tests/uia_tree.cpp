// Reads a window's UI Automation tree from outside its process, as a Windows screen reader does,
// and prints it one element a line, children indented under their parent:
//   <control type> "<name>" enabled=<0|1> focused=<0|1> toggle=<0|1|2> value="..."
//   description="..."
// A property the element does not give shows as "-", one that UI Automation cannot ask for as
// "(0x...)", the error it returned. The window is found by its caption:
//   uia_tree CAPTION           the whole tree
//   uia_tree CAPTION window    the window's own element alone
// The program loads uiautomationcore.dll itself, as Qt does: MinGW has no import library for it.
// Exit status: 0 when the whole tree was read; 1 when the window or UI Automation is missing;
// 2 when the window's element cannot be had; 3 when a step to another element did not return
// within 10 s, after which only the elements before it are printed.

// Windows' own headers need windows.h first.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <oleauto.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// The client calls of uiautomationcore.dll and their numbers, as Microsoft's documentation gives
// them: MinGW's header of them does not compile as C++.
using HUIANODE = void*;
using PROPERTYID = int;
using PATTERNID = int;
enum NavigateDirection { NavigateDirection_NextSibling = 1, NavigateDirection_FirstChild = 3 };
constexpr PROPERTYID UIA_ControlTypePropertyId = 30003;
constexpr PROPERTYID UIA_NamePropertyId = 30005;
constexpr PROPERTYID UIA_HasKeyboardFocusPropertyId = 30008;
constexpr PROPERTYID UIA_IsEnabledPropertyId = 30010;
constexpr PROPERTYID UIA_ValueValuePropertyId = 30045;
constexpr PROPERTYID UIA_ToggleToggleStatePropertyId = 30086;
constexpr PROPERTYID UIA_FullDescriptionPropertyId = 30159;
struct ControlType {
  int Id;
  const char* Name;
};
constexpr ControlType kControlTypes[] = {
    {50000, "Button"},      {50002, "CheckBox"}, {50004, "Edit"},   {50007, "ListItem"},
    {50013, "RadioButton"}, {50020, "Text"},     {50025, "Custom"}, {50026, "Group"},
    {50032, "Window"},      {50033, "Pane"}};
enum ConditionKind { kConditionTrue = 0 };
enum Scope { kScopeElement = 1 };
enum ElementMode { kElementFull = 1 };
struct Condition {
  ConditionKind Kind;
};
struct CacheRequest {
  Condition* ViewCondition;
  Scope Within;
  PROPERTYID* Properties;
  int PropertyCount;
  PATTERNID* Patterns;
  int PatternCount;
  ElementMode Mode;
};
using NodeFromHandle = HRESULT(WINAPI*)(HWND, HUIANODE*);
using GetPropertyValue = HRESULT(WINAPI*)(HUIANODE, PROPERTYID, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(HUIANODE);
using Navigate = HRESULT(WINAPI*)(HUIANODE, NavigateDirection, Condition*, CacheRequest*,
                                  SAFEARRAY**, BSTR*);
using NodeFromVariant = HRESULT(WINAPI*)(VARIANT*, HUIANODE*);

struct Uia {
  NodeFromHandle FromHandle = nullptr;
  GetPropertyValue Property = nullptr;
  NodeRelease Release = nullptr;
  Navigate Go = nullptr;
  NodeFromVariant FromVariant = nullptr;
};

std::string Utf8(const wchar_t* text, int length) {
  if (!text || length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

const char* ControlTypeName(int id) {
  for (const ControlType& type : kControlTypes) {
    if (type.Id == id) return type.Name;
  }
  return nullptr;
}

// A property as printed; "-" when the element does not support it or gives none.
std::string Shown(const Uia& uia, HUIANODE node, PROPERTYID property) {
  VARIANT value;
  VariantInit(&value);
  if (const HRESULT got = uia.Property(node, property, &value); FAILED(got)) {
    char code[16];
    std::snprintf(code, sizeof code, "(0x%08lx)", static_cast<unsigned long>(got));
    return code;
  }
  std::string shown = "-";
  switch (value.vt) {
    case VT_BSTR:
      shown = Utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
      break;
    case VT_BOOL:
      shown = value.boolVal ? "1" : "0";
      break;
    case VT_I4:
      if (property == UIA_ControlTypePropertyId && ControlTypeName(value.lVal)) {
        shown = ControlTypeName(value.lVal);
      } else {
        shown = std::to_string(value.lVal);
      }
      break;
    default:
      break;
  }
  VariantClear(&value);
  return shown;
}

void PrintElement(const Uia& uia, HUIANODE node, int depth) {
  std::string line(2 * depth, ' ');
  line += Shown(uia, node, UIA_ControlTypePropertyId) + " \"" +
          Shown(uia, node, UIA_NamePropertyId) + "\"";
  line += " enabled=" + Shown(uia, node, UIA_IsEnabledPropertyId);
  line += " focused=" + Shown(uia, node, UIA_HasKeyboardFocusPropertyId);
  line += " toggle=" + Shown(uia, node, UIA_ToggleToggleStatePropertyId);
  line += " value=\"" + Shown(uia, node, UIA_ValueValuePropertyId) + "\"";
  line += " description=\"" + Shown(uia, node, UIA_FullDescriptionPropertyId) + "\"\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

struct Step {
  const Uia* Calls;
  HUIANODE From;
  NavigateDirection Direction;
  HUIANODE To;
};

DWORD WINAPI TakeStep(void* asked) {
  Step& step = *static_cast<Step*>(asked);
  const Uia& uia = *step.Calls;
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  Condition all{kConditionTrue};
  CacheRequest request{&all, kScopeElement, nullptr, 0, nullptr, 0, kElementFull};
  SAFEARRAY* found = nullptr;
  BSTR structure = nullptr;
  if (SUCCEEDED(uia.Go(step.From, step.Direction, &all, &request, &found, &structure)) && found) {
    LONG at[2] = {0, 0};
    VARIANT element;
    VariantInit(&element);
    if (SUCCEEDED(SafeArrayGetElement(found, at, &element))) uia.FromVariant(&element, &step.To);
    VariantClear(&element);
    SafeArrayDestroy(found);
  }
  SysFreeString(structure);
  CoUninitialize();
  return 0;
}

// The element next to node in that direction, or null when there is none. A step that does not
// return ends the program: the provider on the other side is stuck, and so is every later call.
HUIANODE Next(const Uia& uia, HUIANODE node, NavigateDirection direction) {
  Step step{&uia, node, direction, nullptr};
  HANDLE thread = CreateThread(nullptr, 0, TakeStep, &step, 0, nullptr);
  if (!thread) return nullptr;
  if (WaitForSingleObject(thread, 10000) != WAIT_OBJECT_0) {
    std::fprintf(stdout, "(UiaNavigate did not return within 10 s)\n");
    std::fflush(stdout);
    ExitProcess(3);
  }
  CloseHandle(thread);
  return step.To;
}

// Every element under node, depth first; a walk deeper than a window's controls is a loop.
void PrintChildren(const Uia& uia, HUIANODE node, int depth) {
  if (depth > 8) return;
  HUIANODE child = Next(uia, node, NavigateDirection_FirstChild);
  while (child) {
    PrintElement(uia, child, depth);
    PrintChildren(uia, child, depth + 1);
    HUIANODE sibling = Next(uia, child, NavigateDirection_NextSibling);
    uia.Release(child);
    child = sibling;
  }
}

template <typename Call>
bool Load(HMODULE library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  if (!call) std::fprintf(stderr, "uia_tree: uiautomationcore.dll has no %s\n", name);
  return call != nullptr;
}

}  // namespace

int main() {
  // Lines end in "\n" alone, as the checks that read them on Linux expect.
  _setmode(_fileno(stdout), _O_BINARY);
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const bool windowAlone = count == 3 && std::wcscmp(arguments[2], L"window") == 0;
  if (!arguments || (count != 2 && !windowAlone)) {
    std::fprintf(stderr, "usage: uia_tree CAPTION [window]\n");
    return 1;
  }
  HWND window = FindWindowW(nullptr, arguments[1]);
  if (!window) {
    std::fprintf(stderr, "uia_tree: no window is captioned so\n");
    return 1;
  }
  HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
  Uia uia;
  if (!library || !Load(library, "UiaNodeFromHandle", uia.FromHandle) ||
      !Load(library, "UiaGetPropertyValue", uia.Property) ||
      !Load(library, "UiaNodeRelease", uia.Release) || !Load(library, "UiaNavigate", uia.Go) ||
      !Load(library, "UiaHUiaNodeFromVariant", uia.FromVariant)) {
    return 1;
  }
  // Free threaded, so that a step may be taken on a thread of its own.
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  HUIANODE root = nullptr;
  const HRESULT got = uia.FromHandle(window, &root);
  if (FAILED(got) || !root) {
    std::fprintf(stderr, "uia_tree: UiaNodeFromHandle returned 0x%08lx\n",
                 static_cast<unsigned long>(got));
    return 2;
  }
  PrintElement(uia, root, 0);
  if (!windowAlone) PrintChildren(uia, root, 1);
  std::fflush(stdout);
  uia.Release(root);
  CoUninitialize();
  return 0;
}
