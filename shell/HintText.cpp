#include "shell/HintText.h"

#include "play/GinGame.h"

namespace shell {

QString hintText(const play::ExplainedHint& hint, opponent::HintDepth depth) {
    if (hint.hint.action == play::Hint::Action::None) return {};
    const QString reason = QString::fromStdString(
        depth == opponent::HintDepth::Reason ? hint.reason : opponent::adviceText(hint.advice, depth));
    if (hint.hint.action != play::Hint::Action::Knock) return reason;
    return QString("%1 %2(deadwood %3)")
        .arg(reason, QString::fromLatin1(play::texts::kKnockOfferStart))
        .arg(hint.hint.deadwood);
}

}  // namespace shell
