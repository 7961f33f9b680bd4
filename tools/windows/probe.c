// SPDX-License-Identifier: MIT
// What a screen reader and Control Panel do to the running program, for the
// checks under Wine:
//   probe uia TITLE      asks the top-level window whose title contains
//                        TITLE for its UI Automation provider (WM_GETOBJECT
//                        with UiaRootObjectId), as a screen reader does;
//                        exits 0 when the window answers with one.
//   probe decimal SYMBOL sets the user's decimal symbol and announces the
//                        change to every window (WM_SETTINGCHANGE "intl"), as
//                        Control Panel does.
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

#define UIA_ROOT_OBJECT_ID (-25)

static const wchar_t* wanted;
static HWND found;

static BOOL CALLBACK visit(HWND window, LPARAM unused) {
    (void)unused;
    wchar_t title[256];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 256) > 0 &&
        wcsstr(title, wanted) != NULL) {
        found = window;
        return FALSE;
    }
    return TRUE;
}

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && wcscmp(argv[1], L"uia") == 0) {
        wanted = argv[2];
        EnumWindows(visit, 0);
        if (found == NULL) {
            fprintf(stderr, "no window\n");
            return 2;
        }
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutW(found, WM_GETOBJECT, 0, (LPARAM)UIA_ROOT_OBJECT_ID,
                                 SMTO_ABORTIFHUNG, 5000, &result)) {
            fprintf(stderr, "no answer\n");
            return 3;
        }
        printf("UI Automation provider: %s\n", result != 0 ? "yes" : "no");
        return result != 0 ? 0 : 1;
    }
    if (argc == 3 && wcscmp(argv[1], L"decimal") == 0) {
        if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, argv[2])) return 1;
        DWORD_PTR result = 0;
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, (LPARAM)L"intl",
                            SMTO_ABORTIFHUNG, 5000, &result);
        return 0;
    }
    fprintf(stderr, "usage: probe uia TITLE | probe decimal SYMBOL\n");
    return 2;
}
