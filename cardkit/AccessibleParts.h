#pragma once
// A drawn surface (a card table) as a screen reader sees it: the widget and,
// as its children, one piece of static text a part of it shows ("Your hand:
// Ace of Hearts, ..."; "Deck: 31 cards"). The parts are asked for afresh
// whenever a reader looks, so they never go stale.
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace cardkit {

struct AccessiblePart {
    QString name;   // what the part is: "Your hand"
    QString value;  // what it shows now: "Ace of Hearts, Two of Clubs"
    QRect rect;     // in the widget's coordinates
};

using AccessiblePartsSource = std::function<std::vector<AccessiblePart>(QWidget*)>;

class AccessibleSurface : public QAccessibleWidget {
public:
    AccessibleSurface(QWidget* widget, QString name, QString description, AccessiblePartsSource parts);
    ~AccessibleSurface() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;

    std::vector<AccessiblePart> parts() const;

private:
    QString name_;
    QString description_;
    AccessiblePartsSource source_;
    mutable std::vector<QAccessible::Id> children_;  // registered with QAccessible, one a part
};

// Installs (once) an accessibility factory that gives objects of class
// `className` an AccessibleSurface.
void installAccessibleSurface(const char* className, std::function<QString()> name,
                              std::function<QString()> description, AccessiblePartsSource parts);

// Tells assistive tools that what the surface shows changed.
void announceSurfaceChange(QWidget* widget);

}  // namespace cardkit
