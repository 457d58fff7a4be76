#pragma once

#include <memory>
#include <string>

#include "platform/views/view.h"

namespace ui {

class Label;
class ViewController;

enum class TableViewCellStyle
{
    Default,     // one text label on the left
    RightDetail, // text label on the left, grey detail label on the right
    Subtitle,    // text label with a smaller detail label under it
};

enum class TableViewCellAccessory
{
    None,
    DisclosureIndicator,
    Checkmark
};

// One row of a table: a content view with a text label and a detail label laid out by style.
// Cells of a scene may add their own subviews (outlets) to contentView(). Every cell can become
// first responder.
class TableViewCell : public View
{
public:
    explicit TableViewCell(
        TableViewCellStyle style = TableViewCellStyle::Default, const std::string &reuseIdentifier = std::string());
    ~TableViewCell() override;

    TableViewCellStyle style() const { return m_style; }
    const std::string &reuseIdentifier() const { return m_reuseIdentifier; }

    // The view that holds the cell's content; subviews of a scene go here.
    View *contentView() const { return m_content; }
    Label *textLabel() const { return m_textLabel; }
    // The detail label; it exists in every style but is shown only by RightDetail and Subtitle.
    Label *detailTextLabel() const { return m_detailLabel; }

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated);

    TableViewCellAccessory accessoryType() const { return m_accessory; }
    void setAccessoryType(TableViewCellAccessory accessory);

    // The row height the scene designed for a static cell; 0 uses the table's row height.
    double preferredHeight() const { return m_preferredHeight; }
    void setPreferredHeight(double height) { m_preferredHeight = height; }

    // Called when the cell is taken from a table's reuse pool. The base only clears the
    // selection: texts and subviews keep what the last row put there until the screen resets
    // them (cells of a scene override this to restore design texts).
    virtual void prepareForReuse();

    bool canBecomeFirstResponder() const override { return true; }

    // A storyboard-triggered segue: selecting this cell by a user tap performs `identifier` on
    // `performer` (see ViewController::connectSegue).
    void setSegueTrigger(std::weak_ptr<ViewController> performer, const std::string &identifier);
    // Performs the segue trigger, if any; true when one was set and its controller lives.
    bool fireSegueTrigger();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutLabels();
    QString m_laidOutCaption;

    TableViewCellStyle m_style;
    std::string m_reuseIdentifier;
    View *m_content;
    Label *m_textLabel;
    Label *m_detailLabel;
    bool m_selected = false;
    TableViewCellAccessory m_accessory = TableViewCellAccessory::None;
    double m_preferredHeight = 0;
    std::weak_ptr<ViewController> m_seguePerformer;
    std::string m_segueIdentifier;
};

} // namespace ui
