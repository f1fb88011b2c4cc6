#pragma once

// The case card as the case file shows it, for the tests of the card: the
// opener runs, and while the card is shown (the dialog seam's exec) work
// does what the user does.
#include "cases/tf_reg_prot.h"
#include "support/scripted_dialogs.h"

#include <QDialog>

#include <functional>

namespace zelvar::test {

// Gives the dialog's result (for a card still open: Rejected, as the
// window's close box would).
inline int withCard(ScriptedDialogs &dialogs, const std::function<int()> &opener, const std::function<void(TfReg_Prot &)> &work)
{
    dialogs.onExec([&](QDialog *dialog) {
        auto *card = qobject_cast<TfReg_Prot *>(dialog);
        if (!card)
            return int(QDialog::Rejected);
        work(*card);
        return card->result();
    });
    return opener();
}

} // namespace zelvar::test
