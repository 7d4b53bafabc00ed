/*
 * Turns a dialog template into Qt widgets and layouts inside a container. Each control's widget
 * comes from MakeControlWidget and is sorted as it arrives: controls placed by position get their
 * dialog-unit geometry outside any layout, a group box opens a grid that later controls fill until
 * one ends the group, push buttons not marked for the body go into a right-aligned row at the
 * bottom, and all others go into rows of the current container. Rows are only collected during the
 * pass and are laid into grids by Place afterwards, because a row's spans depend on the widest
 * row. Disabled and hidden states are applied after layout, and the container is then resized to
 * fit the template's size.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "platform/owl/detail/ControlWidgets.h"
#include "platform/owl/detail/DialogData.h"
#include "platform/owl/detail/DialogPlacement.h"

namespace owl::detail {
namespace {

// Widgets of one row, left to right; Stretch makes the row take spare height.
struct Row {
    std::vector<QWidget*> Widgets;
    bool Stretch = false;
};

// The body grid, or a group box's grid, with the rows that will fill it.
struct Container {
    QGridLayout* Grid = nullptr;
    std::vector<Row> Rows;
};

// A control of these kinds joins the row of a label just before it instead of starting a row.
bool IsField(TControlKind k) {
    return k == TControlKind::Edit || k == TControlKind::ComboBox || k == TControlKind::Slider ||
           k == TControlKind::Gauge;
}

bool Expands(const TControlTemplate& c) {
    return c.Kind == TControlKind::ListBox || c.Kind == TControlKind::ListView ||
           c.Kind == TControlKind::Custom ||
           (c.Kind == TControlKind::Edit && (c.Style & ES_MULTILINE)) ||
           (c.Layout & TLayout::Stretch);
}

// The last widget of each row spans the remaining columns. Example: rows of 1 and 3 widgets give 3
// columns; the lone widget spans 3 while the others take columns 0, 1 and 2. The last column takes
// spare width.
void Place(Container& box) {
    int columns = 1;
    for (const Row& r : box.Rows) columns = std::max<int>(columns, int(r.Widgets.size()));
    for (int r = 0; r < int(box.Rows.size()); ++r) {
        const Row& row = box.Rows[r];
        for (int k = 0; k < int(row.Widgets.size()); ++k) {
            int span = k + 1 == int(row.Widgets.size()) ? columns - k : 1;
            box.Grid->addWidget(row.Widgets[k], r, k, 1, span);
        }
        if (row.Stretch) box.Grid->setRowStretch(r, 1);
    }
    box.Grid->setColumnStretch(columns - 1, 1);
}

}  // namespace

void BuildFromTemplate(const TDialogTemplate& tmpl, QWidget* container, TWindow* owner,
                       std::map<int, QPointer<QWidget>>& items) {
    auto du = [container](int x, int y) { return DialogUnitsToPixels(container, x, y); };

    // The rows and buttons go in the one cell of an outer grid, which a
    // spacer for the controls placed by position may share.
    auto* outer = new QGridLayout(container);
    auto* top = new QVBoxLayout();
    outer->addLayout(top, 0, 0);
    auto* bodyGrid = new QGridLayout();
    top->addLayout(bodyGrid, 1);
    std::vector<Container> boxes;
    boxes.push_back({bodyGrid, {}});
    std::size_t current = 0;  // the container rows go into
    std::vector<QPushButton*> bottom;
    bool bodyStretches = false;
    bool lastWasLabel = false;
    int group = 0;
    // The guard goes null when the container is deleted; notifications are then dropped, as they
    // are once the container's owner is no longer owner.
    QPointer<QWidget> guard(container);
    std::vector<QWidget*> made;
    // Where the controls placed by position reach: the layout knows nothing
    // of them, so a spacer keeps room for them.
    QRect placed;

    for (std::size_t i = 0; i < tmpl.Controls.size(); ++i) {
        const TControlTemplate& c = tmpl.Controls[i];
        // The group number advances at each WS_GROUP control or group box after the first control;
        // radio buttons use it to find their group.
        if (i > 0 && ((c.Style & WS_GROUP) || c.Kind == TControlKind::GroupBox)) ++group;
        const int id = c.Id;
        NotifyFn notify = [guard, owner, id](int code, TLwNotify* info) {
            if (guard && OwnerOf(guard) == owner) owner->HandleNotify(id, code, info);
        };
        QWidget* w = MakeControlWidget(c.Kind, c.Style, c.Text, container, id, group, notify);
        made.push_back(w);
        // The first control with an id keeps it; ids 0 and -1 are never recorded.
        if (id != -1 && id != 0 && !items.count(id)) items[id] = w;
        if (c.Width > 0 || c.Height > 0) {
            // Example: an average character width of 8 and a line height of 16 turn 40 by 12
            // dialog units into 80 by 24 pixels.
            QSize min = du(c.Width, c.Height);
            if (c.Width > 0) w->setMinimumWidth(min.width());
            if (c.Height > 0) w->setMinimumHeight(min.height());
        }
        if (c.Kind == TControlKind::ListBox || c.Kind == TControlKind::ListView) {
            w->setMinimumHeight(std::max(w->minimumHeight(), du(0, 40).height()));
        }
        if (c.Kind == TControlKind::Edit && (c.Style & ES_MULTILINE)) {
            w->setMinimumHeight(std::max(w->minimumHeight(), du(0, 48).height()));
        }
        // Ending a group sends this control and the later ones back to the body.
        if (c.Layout & TLayout::EndGroup) current = 0;

        if (c.Layout & TLayout::Absolute) {
            QSize pos = du(c.X, c.Y), size = du(c.Width, c.Height);
            w->setGeometry(pos.width(), pos.height(), size.width(), size.height());
            w->raise();
            // placed grows to the bounding rectangle of all controls placed by position.
            placed = placed.united(w->geometry());
        } else if (c.Kind == TControlKind::GroupBox) {
            auto* gb = static_cast<QGroupBox*>(w);
            boxes.push_back({new QGridLayout(gb), {}});
            Container& body = boxes[0];
            if ((c.Layout & TLayout::SameRow) && !body.Rows.empty()) {
                body.Rows.back().Widgets.push_back(gb);
            } else {
                body.Rows.push_back({{gb}, false});
            }
            current = boxes.size() - 1;
            lastWasLabel = false;
        } else if (c.Kind == TControlKind::PushButton && !(c.Layout & TLayout::InBody)) {
            bottom.push_back(static_cast<QPushButton*>(w));
        } else {
            Container& box = boxes[current];
            // A field after a lone label joins the label's row, so a label followed by an edit
            // makes one row.
            bool sameRow = (c.Layout & TLayout::SameRow) || (lastWasLabel && IsField(c.Kind));
            if (sameRow && !box.Rows.empty()) {
                box.Rows.back().Widgets.push_back(w);
            } else {
                box.Rows.push_back({{w}, false});
            }
            if (Expands(c)) {
                box.Rows.back().Stretch = true;
                if (current != 0) {
                    // The group's row in the body takes the spare height.
                    for (Row& r : boxes[0].Rows) {
                        for (QWidget* x : r.Widgets) {
                            // The group box's row in the body is found by its widget, the parent
                            // of the group's grid.
                            if (x == boxes[current].Grid->parentWidget()) r.Stretch = true;
                        }
                    }
                }
                bodyStretches = true;
            }
            // Only a label that starts its row alone pulls the next field up into that row.
            lastWasLabel = c.Kind == TControlKind::Static && !(c.Layout & TLayout::SameRow) &&
                           box.Rows.back().Widgets.size() == 1;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                label->setWordWrap(c.Text.size() > 60);
            }
            continue;
        }
        // A control placed by position leaves a pending label and field pairing intact.
        if (!(c.Layout & TLayout::Absolute)) lastWasLabel = false;
    }

    for (Container& box : boxes) Place(box);
    // With no expanding row, a stretch under the body keeps the rows at the top and the buttons at
    // the bottom.
    if (!bodyStretches) top->addStretch(0);
    if (!bottom.empty()) {
        auto* buttons = new QHBoxLayout();
        buttons->addStretch(1);
        for (QPushButton* b : bottom) {
            b->setMinimumWidth(du(50, 0).width());
            buttons->addWidget(b);
        }
        top->addLayout(buttons);
    }

    // States last, so that the layout keeps room for controls shown later.
    for (std::size_t i = 0; i < tmpl.Controls.size(); ++i) {
        const TControlTemplate& c = tmpl.Controls[i];
        // made[i] is the widget of Controls[i], as exactly one widget was pushed per control.
        if (c.Style & WS_DISABLED) made[i]->setEnabled(false);
        if (c.Hidden) made[i]->setVisible(false);
    }
    if (!placed.isNull()) {
        const QSize margin = du(4, 4);
        int left = 0, above = 0, right = 0, below = 0;
        outer->getContentsMargins(&left, &above, &right, &below);
        // The spacer shares cell 0,0 and so sits inside the outer margins, which are taken off.
        // Example: placed right edge 199, margin 8, left and right margins 11 each give a width of
        // 186, so the dialog reaches 208 pixels, 8 past the last placed control.
        outer->addItem(new QSpacerItem(placed.right() + 1 + margin.width() - left - right,
                                       placed.bottom() + 1 + margin.height() - above - below,
                                       QSizePolicy::Minimum, QSizePolicy::Minimum),
                       0, 0);
    }
    // No fixed minimum: the layout's own follows the controls that set-up
    // shows, hides or fills later.
    container->resize(FittedDialogSize(container, TemplateSize(tmpl, container)));
}

// The floor of 1 keeps a zero font metric from giving zero sizes; the division truncates. Example:
// an average width of 7 turns 50 units across into 87 pixels.
QSize DialogUnitsToPixels(const QWidget* container, int x, int y) {
    QFontMetrics fm(container->font());
    const int bx = std::max(1, fm.averageCharWidth()), by = std::max(1, fm.height());
    return QSize(x * bx / 4, y * by / 8);
}

QSize TemplateSize(const TDialogTemplate& tmpl, const QWidget* container) {
    return DialogUnitsToPixels(container, tmpl.Width, tmpl.Height);
}

}  // namespace owl::detail
