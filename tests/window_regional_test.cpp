// SPDX-License-Identifier: MIT
// Windows: the decimal symbol of the user's regional settings (a custom one
// counts) at start, and again when Windows announces that the settings
// changed, as Control Panel does; any other settings change is not a
// locale change.
#include <windows.h>

#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>

#include "tests/window_fixture.h"
#include "ui/regionalsettings.h"

namespace orlith {
namespace {

// The user's decimal symbol, set for a test and put back after it.
class DecimalSymbol {
  public:
    DecimalSymbol() { GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, before_, 8); }
    ~DecimalSymbol() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, before_); }
    static bool set(const wchar_t* symbol) {
        return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol) != 0;
    }

  private:
    wchar_t before_[8] = L".";
};

// What Windows sends every top-level window, to the program's filter.
void announce(const wchar_t* what) {
    MSG message{};
    message.message = WM_SETTINGCHANGE;
    message.lParam = reinterpret_cast<LPARAM>(what);
    qintptr result = 0;
    RegionalSettingsWatch watch;
    EXPECT_FALSE(watch.nativeEventFilter("windows_generic_MSG", &message, &result));
    QCoreApplication::processEvents();
}

TEST_F(WindowTest, TheRegionalSettingsDecimalSymbolAtStartAndWhenAnnounced) {
    const DecimalSymbol restore;
    QLocale::setDefault(QLocale::system());
    ASSERT_TRUE(DecimalSymbol::set(L","));
    open();  // a window started now reads it
    EXPECT_EQ(form->separator(), ",");
    form->Button5->click();  // best fit, then output data: the fields show the symbol
    form->Button4->click();
    EXPECT_TRUE(form->Edit6->text().contains(',')) << form->Edit6->text().toStdString();

    ASSERT_TRUE(DecimalSymbol::set(L"."));
    announce(L"ImmersiveColorSet");  // a theme change is not a locale change
    EXPECT_EQ(form->separator(), ",");
    announce(L"intl");
    EXPECT_EQ(form->separator(), ".");
    form->Button4->click();  // the next output data writes with it
    EXPECT_TRUE(form->Edit6->text().contains('.')) << form->Edit6->text().toStdString();
}

}  // namespace
}  // namespace orlith
