/*
 * Presents a custom-drawn widget to screen readers as a pane with one read-only text child per
 * part its source reports. installAccessibleSurface files a name, description and parts source
 * under a class name and installs the factory once. After that, the factory builds an
 * AccessibleSurface for widgets of any registered class. Children are made lazily by index, and
 * each asks the surface for the current parts whenever it reports text or a rectangle.
 */
#include "cardkit/AccessibleParts.h"

#include <QHash>
#include <QWidget>

namespace cardkit {
namespace {

// One part of a surface: static text whose words come from the surface each time.
class AccessiblePartText final : public QAccessibleInterface {
public:
    AccessiblePartText(const AccessibleSurface* surface, int index) : surface_(surface), index_(index) {}

    bool isValid() const override { return surface_ && surface_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return surface_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return const_cast<AccessibleSurface*>(surface_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        const AccessiblePart p = part();
        switch (t) {
            // A part named "Deck" showing "31 cards" reads "Deck: 31 cards"; with an empty value,
            // only "Deck" is read.
            case QAccessible::Name: return p.value.isEmpty() ? p.name : QStringLiteral("%1: %2").arg(p.name, p.value);
            case QAccessible::Value: return p.value;
            default: return {};
        }
    }

    QRect rect() const override {
        // The part's rectangle is in widget coordinates; only its top-left corner is mapped to the
        // screen, and its size is kept.
        const auto* widget = static_cast<const QWidget*>(surface_->object());
        const QRect local = part().rect;
        return QRect(widget->mapToGlobal(local.topLeft()), local.size());
    }

private:
    AccessiblePart part() const {
        // The whole list is fetched on every call; if the parts have shrunk below this child's
        // index, an empty part with no name and a null rectangle comes back.
        const std::vector<AccessiblePart> parts = surface_->parts();
        return index_ < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(index_)] : AccessiblePart{};
    }

    const AccessibleSurface* surface_;
    int index_;
};

struct SurfaceKind {
    std::function<QString()> name;
    std::function<QString()> description;
    AccessiblePartsSource parts;
};

QHash<QString, SurfaceKind>& kinds() {
    // Constructed on first use, so kinds can be registered before any surface exists.
    static QHash<QString, SurfaceKind> registered;
    return registered;
}

QAccessibleInterface* surfaceFactory(const QString& className, QObject* object) {
    const auto found = kinds().constFind(className);
    // Unregistered class names, null objects and non-widgets get null, so the factory claims only
    // registered widgets.
    if (found == kinds().constEnd() || !object || !object->isWidgetType()) return nullptr;
    return new AccessibleSurface(static_cast<QWidget*>(object), found->name(), found->description(), found->parts);
}

}  // namespace

AccessibleSurface::AccessibleSurface(QWidget* widget, QString name, QString description, AccessiblePartsSource parts)
    : QAccessibleWidget(widget, QAccessible::Pane),
      name_(std::move(name)),
      description_(std::move(description)),
      source_(std::move(parts)) {}

AccessibleSurface::~AccessibleSurface() {
    for (QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
}

std::vector<AccessiblePart> AccessibleSurface::parts() const {
    return source_ && isValid() ? source_(static_cast<QWidget*>(object())) : std::vector<AccessiblePart>{};
}

int AccessibleSurface::childCount() const { return static_cast<int>(parts().size()); }

QAccessibleInterface* AccessibleSurface::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // Children are made in index order, so children_[i] always wraps part i. The vector only
    // grows, and ids past a shrunk part count stay registered until the surface is destroyed.
    while (static_cast<int>(children_.size()) <= index) {
        auto* part = new AccessiblePartText(this, static_cast<int>(children_.size()));
        children_.push_back(QAccessible::registerAccessibleInterface(part));
    }
    return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
}

int AccessibleSurface::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (QAccessible::accessibleInterface(children_[i]) == child) return static_cast<int>(i);
    }
    return -1;
}

QString AccessibleSurface::text(QAccessible::Text t) const {
    // A name the widget was given wins over the kind's.
    const QString own = QAccessibleWidget::text(t);
    if (!own.isEmpty()) return own;
    if (t == QAccessible::Name) return name_;
    if (t == QAccessible::Description) return description_;
    return {};
}

void installAccessibleSurface(const char* className, std::function<QString()> name,
                              std::function<QString()> description, AccessiblePartsSource parts) {
    // The static is initialized once, so the factory is installed a single time however many kinds
    // are registered.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(surfaceFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // QHash::insert replaces an earlier kind with the same class name.
    kinds().insert(QString::fromLatin1(className), {std::move(name), std::move(description), std::move(parts)});
}

void announceSurfaceChange(QWidget* widget) {
    // Nothing is sent while no assistive client is active.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace cardkit
