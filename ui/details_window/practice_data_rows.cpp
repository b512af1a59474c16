#include "ui/details_window/practice_data_rows.h"

#include "design/section_design.h"  // kCmPerM: the wall's lengths in the boxes' centimetres

namespace {

// The page's rows by what they are; each leaves the rest as none.
PracticeDataRow Heading(std::string_view caption) {
  PracticeDataRow row;
  row.kind = PracticeRowKind::Heading;
  row.caption = caption;
  return row;
}

// A number's box, with the value the check took for it.
PracticeDataRow Number(std::string_view key, double (*inUse)(const PracticeCheck& check),
                       std::string_view tooltip = {}) {
  PracticeDataRow row;
  row.key = key;
  row.inUse = inUse;
  row.tooltip = tooltip;
  return row;
}

// An option's list, its captions in the order of the datum's options.
PracticeDataRow Option(std::string_view key, std::array<std::string_view, 2> captions,
                       std::string_view tooltip) {
  PracticeDataRow row;
  row.key = key;
  row.optionCaptions = captions;
  row.tooltip = tooltip;
  return row;
}

// A button or an offer that acts on the boxes.
PracticeDataRow Action(PracticeRowKind kind, std::string_view caption,
                       std::string_view tooltip = {}) {
  PracticeDataRow row;
  row.kind = kind;
  row.caption = caption;
  row.tooltip = tooltip;
  return row;
}

}  // namespace

const std::array<PracticeDataRow, 62> kPracticeDataRows{{
    Heading(
        "دیوار چنان که ساخته می‌شود (خانه خالی: اندازه روش)"),
    Number("B_check_cm", [](const PracticeCheck& c) { return c.wall.B * kCmPerM; }),
    Number("t_check_cm", [](const PracticeCheck& c) { return c.wall.t * kCmPerM; }),
    Number(
        "toe_check_cm", [](const PracticeCheck& c) { return c.wall.toe * kCmPerM; },
        "از بر جلوی دیوار تا سر پنجه"),
    Number("stem_top_cm", [](const PracticeCheck& c) { return c.wall.stemTop * kCmPerM; }),
    Number("stem_base_cm", [](const PracticeCheck& c) { return c.wall.stemBase * kCmPerM; }),
    Number(
        "key_depth_cm", [](const PracticeCheck& c) { return c.wall.keyDepth * kCmPerM; },
        "زیر کف پی؛ عمق و عرض صفر: بی زبانه"),
    Number(
        "key_width_cm", [](const PracticeCheck& c) { return c.wall.keyWidth * kCmPerM; },
        "بر جلوی زبانه در راستای بر جلوی دیوار"),
    Number(
        "stem_front_batter_cm", [](const PracticeCheck& c) { return c.wall.frontBatter * kCmPerM; },
        "وجه جلو از پای دیوار تا بالای آن به عقب می‌رود؛ وجه پشت باقی را می‌گیرد"),
    Action(
        PracticeRowKind::MethodsWall, "دیوار روش",
        "هفت اندازه دیوار به اندازه‌های روش برمی‌گردند و وجه جلو قائم می‌شود؛ داده‌های دیگر می‌مانند"),
    Heading("خاکریز و خاک زیر پی"),
    Number("beta", [](const PracticeCheck& c) { return c.soil.beta; }),
    Option("backfill_cohesion", {"نادیده گرفته شود", "رانکین با ترک کششی"},
           "ترک کششی تنها با خاکریز افقی"),
    Option("passive", {"نادیده گرفته شود", "به حساب آید"},
           "تنها جلوی زبانه، در عمق زبانه زیر کف پی"),
    Option(
        "footing_size_effect", {"نادیده گرفته شود", "منظور شود"},
        "ضریب اندازه lambda_s در برش پاشنه، پنجه و زبانه (ACI 318-19 13.2.6.2)؛ دیوار همیشه آن را می‌گیرد"),
    Number("phi_foundation", [](const PracticeCheck& c) { return c.soil.phiFoundation; }),
    Number("gamma_foundation", [](const PracticeCheck& c) { return c.soil.gammaFoundation; }),
    Number("c_foundation", [](const PracticeCheck& c) { return c.soil.cFoundation; }),
    Option(
        "earth_pressure", {"محرک", "سکون K0"},
        "حالت سکون برای دیواری که جابه‌جا نمی‌شود (مثلاً مهارشده در بالا)"),
    Heading("باربری و لغزش خاک زیر پی"),
    Option("bearing", {"qa داده شده", "qu محاسبه شود"},
           "محاسبه: qu از معادله عمومی ظرفیت باربری با ضرایب وسیک (داس) و FS = qu/qmax"),
    Number("FS_bearing_min", [](const PracticeCheck& c) { return c.soil.fsBearingMin; }),
    Number("FS_bearing_seismic_min",
           [](const PracticeCheck& c) { return c.soil.fsBearingSeismicMin; }),
    Option("sliding_resistance", {"μ ΣV", "از خاک زیر پی"},
           "ΣV tan(k1 φ) + B k2 c از زاویه اصطکاک و چسبندگی خاک زیر پی"),
    Number("k1", [](const PracticeCheck& c) { return c.soil.k1; }),
    Number("k2", [](const PracticeCheck& c) { return c.soil.k2; }),
    Option("passive_front", {"نادیده گرفته شود", "به حساب آید"},
           "در عمق Df جلوی پی؛ با زبانه یک بلوک تا زیر زبانه"),
    Heading("حدهای پایداری"),
    Number("FS_overturning_min", [](const PracticeCheck& c) { return c.soil.fsOverturningMin; }),
    Number("FS_sliding_min", [](const PracticeCheck& c) { return c.soil.fsSlidingMin; }),
    Heading("زلزله و آب پشت دیوار"),
    Number(
        "kh", [](const PracticeCheck& c) { return c.soil.kh; }, "صفر: بی حالت زلزله"),
    Action(PracticeRowKind::KhOffer, "پیشنهاد kh از پهنه استاندارد 2800"),
    Number("kv", [](const PracticeCheck& c) { return c.soil.kv; }),
    Number(
        "hw", [](const PracticeCheck& c) { return c.soil.hw; }, "بالای کف پی؛ صفر: زهکشی شده"),
    Number("gamma_sat", [](const PracticeCheck& c) { return c.soil.gammaSat; }),
    Number("FS_overturning_seismic_min",
           [](const PracticeCheck& c) { return c.soil.fsOverturningSeismicMin; }),
    Number("FS_sliding_seismic_min",
           [](const PracticeCheck& c) { return c.soil.fsSlidingSeismicMin; }),
    Number("qa_seismic_factor", [](const PracticeCheck& c) { return c.soil.qaSeismicFactor; }),
    Heading("پوشش بتن و میلگرد پای دیوار"),
    Number(
        "cover_earth_mm", [](const PracticeCheck& c) { return c.soil.coverEarth; },
        "زیر و دو سر پی و زبانه (ACI 318-19 جدول 20.5.1.3.1)"),
    Number(
        "cover_formed_mm", [](const PracticeCheck& c) { return c.soil.coverFormed; },
        "دو رویه دیوار و روی پی (ACI 318-19 جدول 20.5.1.3.1)"),
    Option("stem_dowels", {"وصله با انتظار", "یکسره تا پی"},
           "وصله پوششی رده B (ACI 318-19 جدول 25.5.2.1)"),
    Heading("بها (به واحد پول خود)"),
    Number("price_concrete", [](const PracticeCheck& c) { return c.soil.priceConcrete; }),
    Number("price_steel", [](const PracticeCheck& c) { return c.soil.priceSteel; }),
    Heading("بارهای نواری و خطی پشت دیوار"),
    Number("strip1_q", [](const PracticeCheck& c) { return c.soil.surfaceLoads.strips[0].q; }),
    Number("strip1_b_m", [](const PracticeCheck& c) { return c.soil.surfaceLoads.strips[0].b; }),
    Number("strip1_a_m", [](const PracticeCheck& c) { return c.soil.surfaceLoads.strips[0].a; }),
    Number("strip2_q", [](const PracticeCheck& c) { return c.soil.surfaceLoads.strips[1].q; }),
    Number("strip2_b_m", [](const PracticeCheck& c) { return c.soil.surfaceLoads.strips[1].b; }),
    Number("strip2_a_m", [](const PracticeCheck& c) { return c.soil.surfaceLoads.strips[1].a; }),
    Number("strip3_q", [](const PracticeCheck& c) { return c.soil.surfaceLoads.strips[2].q; }),
    Number("strip3_b_m", [](const PracticeCheck& c) { return c.soil.surfaceLoads.strips[2].b; }),
    Number("strip3_a_m", [](const PracticeCheck& c) { return c.soil.surfaceLoads.strips[2].a; }),
    Number("line1_Q", [](const PracticeCheck& c) { return c.soil.surfaceLoads.lines[0].Q; }),
    Number("line1_a_m", [](const PracticeCheck& c) { return c.soil.surfaceLoads.lines[0].a; }),
    Number("line2_Q", [](const PracticeCheck& c) { return c.soil.surfaceLoads.lines[1].Q; }),
    Number("line2_a_m", [](const PracticeCheck& c) { return c.soil.surfaceLoads.lines[1].a; }),
    Number("line3_Q", [](const PracticeCheck& c) { return c.soil.surfaceLoads.lines[2].Q; }),
    Number("line3_a_m", [](const PracticeCheck& c) { return c.soil.surfaceLoads.lines[2].a; }),
}};
