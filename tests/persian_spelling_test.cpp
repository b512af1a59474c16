#include "design/persian_spelling.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct SpellingCase {
  const char* name;
  std::string_view asWritten;
  std::string_view shown;  // typed by hand in Persian letters
};

// The first texts of the window and the design run, and what a Persian
// reader expects to see for each.
const SpellingCase kCases[] = {
    {"yeh and kaf, a non-joiner after the prefix, words parted",
     " طراحي کامل ميباشد  با داشتن سطح مقطع قطر ميلگرد مورد نظر و فاصله نسبت به هم راانتخاب "
     "نماييد   ",
     " طراحی کامل می‌باشد با داشتن سطح مقطع قطر میلگرد مورد نظر و فاصله نسبت به هم را انتخاب "
     "نمایید   "},
    {"a plural with its non-joiner, گ and ح where ک and ج were typed",
     " شما بدليل پايين بودن مقاومت مجاز خاک زير پايه و بالا بودن بارهاي وارده  مجاز  به استفاده از "
     "اين روش نميباشيد لطفا از روشهاي ديکر نظير خاک مسلج استفاده کنيد ",
     " شما به دلیل پایین بودن مقاومت مجاز خاک زیر پایه و بالا بودن بارهای وارده مجاز به استفاده از "
     "این روش نمی‌باشید لطفا از روش‌های دیگر نظیر خاک مسلح استفاده کنید "},
    {"the leading blanks of a message stay", "          لطفاضخامت پايه را افزايش دهيد  ",
     "          لطفا ضخامت پایه را افزایش دهید  "},
    {"a unit without its inner blank", "  عمق يخبندان  (m )    ", "  عمق یخبندان (m)    "},
    {"a surcharge unit with a superscript", "سرباروارده  روي سطح خاکريز پشت ديوار  q(t / m2 )    ",
     "سربار وارده روی سطح خاکریز پشت دیوار q (t/m²)    "},
    {"a figure parted from its word", "مقاومت نمونه 28روزه استوانه بتن  F'c  (kg/cm2 )    ",
     "مقاومت نمونه 28 روزه استوانه بتن F'c (kg/cm²)    "},
    {"a unit weight's unit", " وزن مخصوص خاکريز پشت ديوار   (t /m3 )    ",
     " وزن مخصوص خاکریز پشت دیوار (t/m³)    "},
    {"a cohesion's unit", "       مقاومت چسبندگي خاکريز پشت ديوار C (kg /cm2 )    ",
     "       مقاومت چسبندگی خاکریز پشت دیوار C (kg/cm²)    "},
    {"the bar calculator's title", " As=cm2/m محاسبه قطروفاصله ميلگرد با داشتن     ",
     " As=cm²/m محاسبه قطر و فاصله میلگرد با داشتن     "},
    {"و parted from its word", "                       ضريب اصطکاک بين سطح زير پايه وخاک ",
     "                       ضریب اصطکاک بین سطح زیر پایه و خاک "},
    {"the window's title: one spelling of بتن, ای joined to its word",
     " طراحي ديوار حايل طره اي بتوني ", " طراحی دیوار حایل طره‌ای بتنی "},
    {"the Arabic hamza of a tooltip", "اجراء  برنامه   ", "اجرای برنامه   "},
    {"no blank before a comma", "AIII Fy=4000 , AII  Fy=3000  kg/cm2",
     "AIII Fy=4000, AII Fy=3000 kg/cm²"},
    {"one spelling of حایل", "دیوار حائل", "دیوار حایل"},
    {"the Arabic kaf and alef maksura", "كنترل مبنى", "کنترل مبنی"},
    // The caption is drawn left to right, as the window always drew it:
    // these brackets read (درجه) there and must stay where they are.
    {"a caption's brackets stay", "  (زاويه اصطکاک داخلي خاکريز پشت ديوار (درجه ",
     "  (زاویه اصطکاک داخلی خاکریز پشت دیوار (درجه "},
    {"Persian passes unchanged", "می‌شود؛ «دیوار» حایل",
     "می‌شود؛ «دیوار» حایل"},
    {"Latin passes unchanged", "Please Enter Design Data", "Please Enter Design Data"},
    {"blanks only", "   ", "   "},
    {"nothing", "", ""},
};

TEST(PersianSpelling, ShowsEachTextAsPersianWritesIt) {
  for (const SpellingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PersianText(c.asWritten), c.shown);
    // A spelled text spelled again stays as it is.
    EXPECT_EQ(PersianText(c.shown), c.shown);
  }
}

// The texts fixed in the program are spelled while it is compiled, by the
// same spelling.
constexpr PersianWords kWallWord = "ديوار حائل";
static_assert(std::string_view(kWallWord) == "دیوار حایل");
static_assert(kWallWord.AsWritten() == "ديوار حائل");

TEST(PersianSpelling, FixedTextsReadAsTheirSpelling) {
  constexpr PersianWords message = "     لطفابا افزايش ضريب ضخامت پايه را افزايش دهيد     ";
  EXPECT_EQ(std::string_view(message), PersianText(message.AsWritten()));
  EXPECT_EQ(std::string_view(message), "     لطفا با افزایش ضریب ضخامت پایه را افزایش دهید     ");
}

}  // namespace
