/*
 * Turns a hint into status text: no action gives empty text, and a knock hint appends the knock
 * offer's words and its deadwood to the reason or advice.
 */
#include "shell/HintText.h"

#include "table/GinTexts.h"

namespace shell {

QString hintText(const play::ExplainedHint& hint, opponent::HintDepth depth) {
    if (hint.hint.action == play::Hint::Action::None) return {};
    const QString reason = QString::fromStdString(
        depth == opponent::HintDepth::Reason ? hint.reason : opponent::adviceText(hint.advice, depth));
    if (hint.hint.action != play::Hint::Action::Knock) return reason;
    return QString("%1 %2(deadwood %3)")
        .arg(reason, QString::fromLatin1(table::texts::kKnockOfferStart))
        .arg(hint.hint.deadwood);
}

}  // namespace shell
