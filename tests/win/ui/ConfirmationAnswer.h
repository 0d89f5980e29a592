#pragma once
// Answers the confirmation dialog asked before an Internet access, once it shows: Act gets the
// dialog as it is then.
#include <functional>

#include "clock/settings/frmDlg.h"
#include "win/platform/UiTestSupport.h"

namespace lhtest {

class Answer {
public:
    explicit Answer(std::function<void(lh::TfrmDlg&)> Act)
        : steps_({[this, Act] {
              seen = lh::frmDlg != nullptr && lh::frmDlg->Visible();
              if (lh::frmDlg) Act(*lh::frmDlg);
          }},
                 100) {}
    bool seen = false;

private:
    lh::test::TimedSteps steps_;
};

}  // namespace lhtest
