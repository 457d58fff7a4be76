#pragma once

#include <string>

#include "platform/views/view.h"

namespace ui {

// One item of a collection view: a content view that the scene's prototype fills (a picture and
// a caption in the menus).
class CollectionViewCell : public View
{
public:
    explicit CollectionViewCell(const std::string &reuseIdentifier = std::string());
    ~CollectionViewCell() override;

    const std::string &reuseIdentifier() const { return m_reuseIdentifier; }
    View *contentView() const { return m_content; }

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);

    // Called when the cell is taken from the reuse pool; the base only clears the selection.
    virtual void prepareForReuse();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::string m_reuseIdentifier;
    View *m_content;
    bool m_selected = false;
};

} // namespace ui
