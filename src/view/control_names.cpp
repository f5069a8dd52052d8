// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/control_names.h"

#include <QWidget>
#include <cassert>

namespace luach {

// Looks up the window's controls by object name from a fixed table and gives each its Hebrew
// accessible name and, where the row has one, a tooltip. The controls named in the table must
// already exist inside the form when this runs. A control renamed in the layout needs its row here
// renamed with it.
void NameControls(QWidget& form) {
  struct Named {
    const char* control;  // its object name in the layout
    const char* name;
    const char* tip;  // nullptr: the name is tip enough, or no tip
  };
  static constexpr Named kNamed[] = {
      {"Command3", "חודש הבא", "חודש הבא (Page Down)"},
      {"Command4", "חודש קודם", "חודש קודם (Page Up)"},
      {"Command5", "שנה הבאה", "נובמבר של השנה הבאה (Ctrl+Page Down)"},
      {"Command6", "שנה קודמת", "נובמבר של השנה הקודמת (Ctrl+Page Up)"},
      {"Command10", "חזרה לשנה הנוכחית", "חזרה לשנה הנוכחית (Ctrl+Home)"},
      {"Text7", "שנה להצגה", "שנה בין 1601 ל־2230"},
      {"Command9", "הצגת השנה שהוקלדה", nullptr},
      {"Text8", "תאריך להמרה", "תאריך לועזי יום/חודש/שנה, או תאריך עברי"},
      {"Command11", "המרת התאריך", nullptr},
      {"Label16", "התאריך המומר", nullptr},
      {"txtTo(0)", "תאריך התחלה", "תאריך יום/חודש/שנה"},
      {"txtTo(1)", "תאריך סיום", "תאריך יום/חודש/שנה"},
      {"Command1", "חישוב מספר הימים", nullptr},
      {"txtTo(2)", "מספר הימים", nullptr},
      {"Command7", "סיום התוכנית", nullptr},
      {"Label8", "הסברים על הלוח העברי", nullptr},
      {"Label7", "אתר פלדורי", nullptr},
      {"Label11", "אתר הלוח", nullptr},
      {"Image1", "תמונת לוח שנה", nullptr},
  };
  for (const Named& n : kNamed) {
    // The search goes through nested children, so a control inside a frame is found too. Object
    // names here are ASCII, while the Hebrew texts need fromUtf8.
    auto* w = form.findChild<QWidget*>(QLatin1String(n.control));
    assert(w);
    w->setAccessibleName(QString::fromUtf8(n.name));
    if (n.tip) w->setToolTip(QString::fromUtf8(n.tip));
  }
}

}  // namespace luach
