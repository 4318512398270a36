#include "previewreading.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PreviewReading)
};

// The surface the view draws the pages on, which hands its keys to the view: not read apart
// from it.
class ViewportAccessible : public QAccessibleWidget
{
public:
    explicit ViewportAccessible(QWidget *viewport) : QAccessibleWidget(viewport) { }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QGraphicsView *pagesView(QWidget *widget)
{
    auto *view = qobject_cast<QGraphicsView *>(widget);
    return view && qobject_cast<QPrintPreviewWidget *>(view->parentWidget()) ? view : nullptr;
}

// The page area and the view inside it that scrolls the pages: a document to a screen reader,
// as a viewer's page view is, instead of a pane that says nothing of what it holds.
QAccessibleInterface *pagesInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if ((className == QLatin1String("QPrintPreviewWidget")
         && qobject_cast<QPrintPreviewWidget *>(widget))
        || (className == QLatin1String("QGraphicsView") && pagesView(widget)))
        return new QAccessibleWidget(widget, QAccessible::Document);
    if (className == QLatin1String("QWidget") && widget->parentWidget()) {
        QGraphicsView *view = pagesView(widget->parentWidget());
        if (view && view->viewport() == widget)
            return new ViewportAccessible(widget);
    }
    return nullptr;
}

void installPagesInterface(QWidget *widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(pagesInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // One made before the factory was there (the dialog is made with a reader listening) is
    // dropped, so that the next question makes the document.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Set only when it changes: each setting tells a screen reader of a change.
void setName(QWidget *widget, const QString &name)
{
    if (widget && widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setDescription(QWidget *widget, const QString &description)
{
    if (widget && widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

QString sheetName(Print::SheetKind kind)
{
    switch (kind) {
    case Print::SheetKind::Questions:
        break;
    case Print::SheetKind::Key:
        return Texts::tr("Answer key");
    case Print::SheetKind::Results:
        return Texts::tr("Results");
    }
    return Texts::tr("Question sheet");
}

} // namespace

namespace PreviewReading {

QString pageAreaName(Print::SheetKind kind, int page, int pages)
{
    if (pages < 1)
        return sheetName(kind);
    //: The print preview's page area as a screen reader reads it: the sheet, then the page
    //: shown of how many.
    return Texts::tr("%1, page %2 of %3").arg(sheetName(kind)).arg(page).arg(pages);
}

QString pagesText(int pages)
{
    return pages == 1 ? Texts::tr("1 page") : Texts::tr("%1 pages").arg(pages);
}

void describe(QPrintPreviewDialog *dialog, const Print::Sheet &sheet)
{
    auto *area = dialog->findChild<QPrintPreviewWidget *>();
    if (!area)
        return;
    auto *view = area->findChild<QGraphicsView *>();
    installPagesInterface(area);
    if (view) {
        installPagesInterface(view);
        installPagesInterface(view->viewport());
    }

    auto *zoom = dialog->findChild<QComboBox *>();
    if (zoom) {
        setName(zoom, Texts::tr("Zoom"));
        if (zoom->lineEdit())
            setName(zoom->lineEdit(), Texts::tr("Zoom"));
    }
    // The page box is the line edit that is not the zoom box's; the count beside it ("/ 3")
    // shares its container.
    QLineEdit *pageBox = nullptr;
    const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        if (!zoom || !zoom->isAncestorOf(edit)) {
            pageBox = edit;
            break;
        }
    }
    QLabel *count = nullptr;
    if (pageBox && pageBox->parentWidget()) {
        setName(pageBox, Texts::tr("Page"));
        count = pageBox->parentWidget()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    }
    if (auto *tools = dialog->findChild<QToolBar *>()) {
        setName(tools, Texts::tr("Preview"));
        // Shown when the window is too narrow for every tool: it opens the rest.
        const QList<QToolButton *> buttons = tools->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            if (!button->defaultAction())
                setName(button, Texts::tr("More tools"));
        }
    }

    const Print::SheetKind kind = sheet.kind;
    const QString title = Print::documentName(sheet);
    const auto update = [area, view, pageBox, count, kind, title] {
        const int pages = area->pageCount();
        const QString name = pageAreaName(kind, area->currentPage(), pages);
        for (QWidget *pagesShown : { static_cast<QWidget *>(area), static_cast<QWidget *>(view) }) {
            setName(pagesShown, name);
            setDescription(pagesShown, title);
        }
        setDescription(pageBox, pagesText(pages));
        setName(count, pagesText(pages));
    };
    update();
    QObject::connect(area, &QPrintPreviewWidget::previewChanged, dialog, update);
    // A page turned (by the tools, the page box or the keys) scrolls the view, and the page
    // shown follows the scrolling, which the page area does not tell.
    if (view) {
        for (QScrollBar *bar : { view->verticalScrollBar(), view->horizontalScrollBar() })
            QObject::connect(bar, &QScrollBar::valueChanged, dialog, update);
    }
}

} // namespace PreviewReading
