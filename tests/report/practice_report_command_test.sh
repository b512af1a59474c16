#!/usr/bin/env bash
# --report takes the check to current practice's data from the design file:
# a wall whose dimensions the file sets (B = 300, t = 50, toe = 90, stem 30 /
# 50 cm; heel 300 - 90 - 50 = 160) on the defaults' data, checked by hand:
#   stem upright 0.3 x 3.7 x 2.4 = 2.664 at 1.05; sloping 0.2 x 3.7/2 x 2.4 =
#   0.888 at 1.2667; footing 3.0 x 0.5 x 2.4 = 3.6 at 1.5; soil on the heel
#   1.6 x 3.7 x 1.7 = 10.064 at 2.2; on the back 0.629 at 1.3333:
#   sum V = 17.845 t/m, MR = 32.3015; Pa = 4.0632 at 1.4, MO = 5.6885.
#   FS overturning = 32.3015 / 5.6885 = 5.68; sliding 0.6 x 17.845 / 4.0632 = 2.64;
#   e = 1.5 - (32.3015 - 5.6885) / 17.845 = 0.00866;
#   qmax = 17.845 / 3 x (1 + 6 x 0.00866 / 3) = 6.05 t/m2 = 0.605 kg/cm2.
# The sheet derives them: Ka = tan2(45 - 35/2) = 0.271, Pa = 0.271 x 1.7 x
# 4.2^2 / 2 = 4.06; the moments 2.664 x 1.05 = 2.80, 0.888 x 1.2667 = 1.12,
# 3.6 x 1.5 = 5.4, 10.064 x 2.2 = 22.1, 0.629 x 1.3333 = 0.839, 4.0632 x 1.4 =
# 5.69 (a row: the moment, the arm, the force); x = (32.3015 - 5.6885) / 17.845 = 1.49, qmin = 17.845 / 3 x (1 - 6 x
# 0.00866 / 3) = 5.85. The stem: h = 50, cover 5, d = 50 - 5 - 0.8 = 44.2 cm.
#   bash practice_report_command_test.sh PROGRAM
source "$(dirname "$0")/../shell_test_setup.sh"
cd "$scratch"

cat >wall.rwall <<'DESIGN'
{
    "format": "retaining-wall-design",
    "version": 2,
    "program_version": "1.1.0",
    "inputs": {"H": "3", "gamma": "1.7", "fc": "210", "fy": "4000", "qa": "2.4", "q": "0",
               "Df": "1.2", "phi": "35", "mu": "0.6", "k": "1", "c": "0.2", "AsReq": "5"},
    "bar_diameter_mm": null,
    "project": {"project": "", "wall": "", "designer": "", "checker": "", "revision": "",
                "note": ""},
    "check": {"B_check_cm": "300", "t_check_cm": "50", "toe_check_cm": "90",
              "stem_top_cm": "", "stem_base_cm": "50", "key_depth_cm": "", "key_width_cm": "",
              "beta": "", "backfill_cohesion": "", "passive": "", "phi_foundation": "",
              "gamma_foundation": "", "FS_overturning_min": "", "FS_sliding_min": "",
              "kh": "", "kv": "", "hw": "", "gamma_sat": "", "FS_overturning_seismic_min": "",
              "FS_sliding_seismic_min": "", "qa_seismic_factor": ""}
}
DESIGN
export QT_QPA_PLATFORM=offscreen
"$program" --report report.pdf wall.rwall || fail "the report was not written"
# The formulas are ASCII between direction marks; the drawing's figures too.
# The marks are taken away byte by byte (LC_ALL=C), in any locale of the test.
pdftotext -enc UTF-8 report.pdf text || fail "pdftotext could not read the report"
text=$(tr -d '[:space:]' <text | LC_ALL=C sed 's/\xe2\x80[\xaa-\xae]//g')
for part in \
  'B=3,t=0.5,toe=0.9,heel=B-toe-stembase=1.6' \
  'FS=MR/MO=32.3/5.69=5.68>=1.5' \
  'FS=(muV+Pp)/H=(0.6x17.8+0)/4.06=2.64>=1.5' \
  'e=B/2-(MR-MO)/V=1.5-(32.3-5.69)/17.8=0.00866' \
  '=6.05t/m2=0.605kg/cm2<=2.4=qa' \
  '300cm' '160cm' '90cm' \
  'Ka=tan(45-phi/2)^2=tan(45-35/2)^2=0.271' \
  'P=KagammaH'"'"'^2/2=0.271x1.7x4.2^2/2=4.06t/m' \
  'x=(MR-MO)/sumV=1.49m' 'qmax=6.05t/m2=0.605kg/cm2,qmin=5.85t/m2' \
  'h=50cm,cover=5cm,d=h-cover-0.8=44.2cm'; do
  case "$text" in
    *"$part"*) ;;
    *) fail "the report does not show $part" ;;
  esac
done
# The table of forces: each row's moment, arm and force together; pdftotext
# reads a right-to-left table's row from either end depending on where the
# table stands on its page.
for row in '2.8 1.05 2.66' '1.12 1.27 0.888' '5.4 1.5 3.6' '22.1 2.2 10.1' '0.839 1.33 0.629'; do
  read -r moment arm force <<<"$row"
  case "$text" in
    *"$moment$arm$force"* | *"$force$arm$moment"*) ;;
    *) fail "the report does not show the row $row" ;;
  esac
done
