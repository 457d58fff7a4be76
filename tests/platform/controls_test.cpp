/*
 * Drives the view layer through its public calls, and for taps and drags through the synthetic
 * input of ui::testing, then reads the resulting state back. Most tests build one control on the
 * stack and need nothing from each other. The picture tests share a fixture that points the static
 * resource path of ui::Bundle at a temporary directory, so that pictures can be looked up by bare
 * name. The animation test compares the complete static log with its own two blocks, so records
 * left by earlier blocks would make it fail.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "platform/media/image.h"
#include "platform/runtime/bundle.h"
#include "platform/testing/drivers.h"
#include "platform/views/activity_indicator_view.h"
#include "platform/views/animation.h"
#include "platform/views/button.h"
#include "platform/views/image_view.h"
#include "platform/views/label.h"
#include "platform/views/segmented_control.h"
#include "platform/views/text_view.h"
#include "platform/views/view.h"

namespace {

using ui::View;

TEST(View, ViewWithTagSearchesSelfThenSubviewsDepthFirstInOrder)
{
    View root(QRectF(0, 0, 320, 480));
    // Subviews are made with new and handed a parent, which owns them as Qt parents do; root
    // therefore has to outlive every use of a, a1 and b.
    auto *a = new View(QRectF(0, 0, 10, 10), &root);
    auto *a1 = new View(QRectF(0, 0, 5, 5), a);
    auto *b = new View(QRectF(0, 20, 10, 10), &root);
    a1->setTag(7);
    b->setTag(7);
    a->setTag(3);
    EXPECT_EQ(root.viewWithTag(7), a1); // inside the first subview before the second subview
    EXPECT_EQ(a->viewWithTag(3), a);    // the receiver first
    // No tag was set on root, so it still has the default 0 and matches before its subviews are
    // looked at.
    EXPECT_EQ(root.viewWithTag(0), &root);
    EXPECT_EQ(root.viewWithTag(99), nullptr);
    EXPECT_EQ(root.subviews(), (std::vector<View *> {a, b}));
    a1->removeFromSuperview();
    EXPECT_EQ(root.viewWithTag(7), b);
}

TEST(View, FrameIsRelativeToTheSuperviewAndKeptExactly)
{
    View root(QRectF(0, 0, 320, 480));
    auto *box = new View(QRectF(10.5, 20.25, 100.5, 50), &root);
    EXPECT_EQ(box->frame(), QRectF(10.5, 20.25, 100.5, 50));
    EXPECT_EQ(box->bounds(), QRectF(0, 0, 100.5, 50));
    // The centre is the origin plus half the size: 10.5 + 100.5 / 2 = 60.75 and 20.25 + 50 / 2 =
    // 45.25.
    EXPECT_EQ(box->center(), QPointF(60.75, 45.25));
    box->setCenter(QPointF(160, 240));
    // Setting the centre moves the origin and leaves the size alone: 160 - 50.25 = 109.75 and 240
    // - 25 = 215. The fractions must survive although a QWidget's own geometry holds whole
    // numbers.
    EXPECT_EQ(box->frame(), QRectF(109.75, 215, 100.5, 50));
    box->setFrame(QRectF(QPointF(0, -144), box->frame().size()));
    EXPECT_EQ(box->frame().topLeft(), QPointF(0, -144));
    // Moved by Qt (a layout): the frame follows the widget.
    box->setGeometry(1, 2, 3, 4);
    EXPECT_EQ(box->frame(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(box->superview(), &root);
}

TEST(View, HiddenViewsStayHiddenWhenMovedAndNewSubviewsShow)
{
    View root(QRectF(0, 0, 100, 100));
    root.show();
    auto *shown = new View(QRectF(0, 0, 10, 10), &root);
    // Qt leaves a child added to an already visible parent invisible until it is shown, so View
    // has to show new subviews itself.
    EXPECT_TRUE(shown->isVisible());
    auto *hidden = new View(QRectF(0, 0, 10, 10));
    // Hidden before it has a superview: addSubview must tell a view hidden on purpose from one
    // that was simply not shown yet.
    hidden->setHidden(true);
    root.addSubview(hidden);
    EXPECT_TRUE(hidden->isHidden());
    root.hide();
}

TEST(SegmentedControl, RemovingASegmentAndFixingTheWidthOfTheOneLeft)
{
    ui::SegmentedControl methods({QStringLiteral("网上支付"), QStringLiteral("银联支付")}, nullptr);
    methods.setFrame(QRectF(20, 10, 280, 29));
    // -1 stands for no selection, which is also the state before anything is chosen.
    EXPECT_EQ(methods.selectedSegmentIndex(), -1);
    methods.setSelectedSegmentIndex(1);
    methods.removeSegmentAtIndex(1, false);
    // The width comes first and the index second. Segment 0 is the only one left after the
    // removal.
    methods.setWidthForSegmentAtIndex(80.0, 0);
    EXPECT_EQ(methods.numberOfSegments(), 1);
    EXPECT_EQ(methods.titleForSegmentAtIndex(0), QStringLiteral("网上支付"));
    EXPECT_EQ(methods.widthForSegmentAtIndex(0), 80.0);
    // The fixed width of 80 wins over the 280 points of the frame, while the height of 29 still
    // comes from the frame.
    EXPECT_EQ(methods.rectForSegmentAtIndex(0), QRectF(0, 0, 80, 29));
    EXPECT_EQ(methods.selectedSegmentIndex(), -1); // the selected segment went away
    methods.removeSegmentAtIndex(5, false);        // out of range: nothing
    EXPECT_EQ(methods.numberOfSegments(), 1);
    // With one segment left, index 3 does not exist; the control reports no selection instead of
    // keeping the bad index.
    methods.setSelectedSegmentIndex(3);
    EXPECT_EQ(methods.selectedSegmentIndex(), -1);
}

TEST(SegmentedControl, UserTapsSelectAndTellTheHandlersCodeDoesNot)
{
    ui::SegmentedControl source({QStringLiteral("拍照"), QStringLiteral("相册")}, nullptr);
    source.setFrame(QRectF(0, 0, 200, 29));
    std::vector<int> told;
    source.addValueChangedHandler([&](ui::SegmentedControl *s) { told.push_back(s->selectedSegmentIndex()); });
    // A selection made by code changes the index without calling the handlers, so a screen can set
    // its initial state without reacting to itself.
    source.setSelectedSegmentIndex(0);
    EXPECT_TRUE(told.empty());
    // Two segments share 200 points, 100 each, so x = 150 lands in the second one, index 1. The
    // selection was 0, so this is a real change of value.
    ui::testing::tapAt(&source, QPointF(150, 10));
    EXPECT_EQ(told, std::vector<int> {1});
    // Inserting in front of the selected segment shifts it from index 1 to index 2.
    source.insertSegmentWithTitle(QStringLiteral("新"), 0, false);
    EXPECT_EQ(source.selectedSegmentIndex(), 2); // the selection moves with its segment
}

// Gives each test its own resource directory with one 27 x 44 picture in it. The directory belongs
// to the fixture object, and QTemporaryDir deletes it with that object, after TearDown has already
// cleared the static path that pointed to it.
class PictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.isValid());
        // The pictures go into an images subdirectory because Image::named looks bare names up
        // there, while Bundle paths are given from the resource root.
        QDir(resources.path()).mkpath(QStringLiteral("images"));
        QImage arrow(27, 44, QImage::Format_ARGB32);
        arrow.fill(Qt::darkGray);
        ASSERT_TRUE(arrow.save(resources.path() + QStringLiteral("/images/arrow.png")));
        ui::Bundle::setResourcePath(resources.path());
    }
    void TearDown() override { ui::Bundle::setResourcePath(QString()); }
    QTemporaryDir resources;
};

TEST_F(PictureTest, PicturesComeByNameAndAMissingOneShowsNothing)
{
    const ui::Image arrow = ui::Image::named(QStringLiteral("arrow.png"));
    // Stops the test here if the lookup failed, since the checks below would only repeat that
    // failure.
    ASSERT_FALSE(arrow.isNull());
    EXPECT_EQ(arrow.size(), QSizeF(27, 44));
    EXPECT_EQ(ui::Bundle::pathForResource(QStringLiteral("images/arrow.png")),
        resources.path() + QStringLiteral("/images/arrow.png"));
    // A resource that does not exist comes back as an empty optional, not as a path to a file that
    // is not there.
    EXPECT_FALSE(ui::Bundle::pathForResource(QStringLiteral("pvncode.db3")).has_value());
    EXPECT_FALSE(ui::Bundle::pathForResource(QStringLiteral("../x")).has_value());

    const ui::Image missing = ui::Image::named(QStringLiteral("no_such.png"));
    EXPECT_TRUE(missing.isNull());
    // A missing picture keeps the name it was asked for, so callers have to test isNull() and not
    // the name.
    EXPECT_EQ(missing.name(), QStringLiteral("no_such.png"));
    ui::ImageView view(missing, nullptr);
    view.setFrame(QRectF(0, 0, 40, 40));
    // grab() runs the paint code into a pixmap, which is how the null picture gets drawn here. The
    // 40 x 40 result assumes a device pixel ratio of 1.
    const QImage drawn = view.grab().toImage(); // draws nothing and fails nothing
    EXPECT_EQ(drawn.size(), QSize(40, 40));
    EXPECT_TRUE(ui::Image::named(QStringLiteral("../arrow.png")).isNull());

    // A file whose content is not what its name says is still read.
    QImage photo(8, 6, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const QString misnamed = resources.path() + QStringLiteral("/images/photo.png");
    // The explicit format overrides the suffix, so photo.png holds JPEG data. JPEG is lossy, which
    // makes the size a steadier thing to compare than the pixels.
    ASSERT_TRUE(photo.save(misnamed, "JPEG"));
    EXPECT_EQ(ui::Image::fromFile(misnamed).size(), QSizeF(8, 6));
    ASSERT_TRUE(photo.save(resources.path() + QStringLiteral("/images/shot.dat"), "PNG"));
    EXPECT_EQ(ui::Image::named(QStringLiteral("shot.dat")).size(), QSizeF(8, 6));
}

// Pictures named .png are read by libpng, not by Qt's reader: every kind of PNG must give the
// pixels Qt's reader gives.
TEST_F(PictureTest, PngPicturesGiveThePixelsQtReads)
{
    // Alpha runs 60, 120, 180 down the rows, so every pixel is partly transparent and a mistake in
    // handling alpha would show. All channels stay within 0 to 255.
    QImage rgba(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < rgba.height(); ++y)
        for (int x = 0; x < rgba.width(); ++x)
            rgba.setPixel(x, y, qRgba(40 * x, 90 * y, 200 - 30 * x, 60 + 60 * y));
    QImage indexed(4, 2, QImage::Format_Indexed8);
    // The third entry is half transparent, so the palette carries alpha too.
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 128, 255), qRgba(10, 20, 30, 128)});
    // For an indexed image setPixel takes a position in the colour table, not a colour; (x + y) %
    // 3 uses all three entries.
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            indexed.setPixel(x, y, static_cast<uint>((x + y) % 3));
    QImage gray(3, 3, QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x)
            gray.setPixel(x, y, qRgb(x * 100, x * 100, x * 100));
    // One picture per PNG layout: with alpha, without alpha, 16 bits per channel, palette and
    // grayscale.
    const std::vector<std::pair<QString, QImage>> kinds {
        {QStringLiteral("rgba.png"), rgba},
        {QStringLiteral("rgb.png"), rgba.convertToFormat(QImage::Format_RGB32)},
        {QStringLiteral("wide.png"), rgba.convertToFormat(QImage::Format_RGBA64)},
        {QStringLiteral("indexed.png"), indexed},
        {QStringLiteral("gray.png"), gray},
    };
    for (const auto &[name, picture] : kinds) {
        // Adds the file name to any failure message, since all kinds run through the same lines.
        SCOPED_TRACE(name.toStdString());
        const QString path = resources.path() + QStringLiteral("/images/") + name;
        ASSERT_TRUE(picture.save(path, "PNG"));
        // Both sides are brought to ARGB32 because QImage treats images of different formats as
        // unequal even where the colours agree.
        const QImage read = ui::Image::named(name).toQImage().convertToFormat(QImage::Format_ARGB32);
        // The expected pixels are read from the same file by Qt, not taken from the picture in
        // memory, so whatever saving changed does not count as a difference.
        EXPECT_EQ(read, QImage(path, "PNG").convertToFormat(QImage::Format_ARGB32));
    }
    // A damaged PNG gives no picture rather than a part of one.
    QFile damaged(resources.path() + QStringLiteral("/images/damaged.png"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A valid PNG signature followed by text: the file passes a check of its first bytes and fails
    // only when the reader goes on.
    damaged.write("\x89PNG\r\n\x1a\nnot a picture");
    // Closing flushes the buffered bytes, which must be on disk before the picture is read.
    damaged.close();
    EXPECT_TRUE(ui::Image::named(QStringLiteral("damaged.png")).isNull());
}

TEST_F(PictureTest, ImageViewKeepsTheRotationAsSetAndTakesNoTouchesByDefault)
{
    ui::ImageView arrow(ui::Image::named(QStringLiteral("arrow.png")), nullptr);
    // Without a setFrame call the view takes its size from the picture.
    EXPECT_EQ(arrow.frame(), QRectF(0, 0, 27, 44));
    EXPECT_FALSE(arrow.isUserInteractionEnabled());
    arrow.setRotation(M_PI);
    EXPECT_EQ(arrow.rotation(), M_PI);
    arrow.setRotation(2 * M_PI);
    // Angles are in radians and are not reduced to one turn: code that adds half a turn each time
    // can read back the sum it set.
    EXPECT_EQ(arrow.rotation(), 2 * M_PI); // upright, but read back as 2 pi
    arrow.setUserInteractionEnabled(true);
    EXPECT_TRUE(arrow.isUserInteractionEnabled());
}

TEST(Button, TitlePerStateEnabledAndTheSenderOfATap)
{
    ui::Button button(nullptr);
    button.setFrame(QRectF(0, 0, 200, 44));
    ASSERT_TRUE(ui::testing::showAndActivate(&button));
    button.setTitle(QStringLiteral("切换为手机号登陆方式"), ui::ControlState::Normal);
    EXPECT_EQ(button.title(ui::ControlState::Normal), QStringLiteral("切换为手机号登陆方式"));
    // Highlighted has no title of its own, so it falls back to the Normal one. Disabled gets its
    // own title below.
    EXPECT_EQ(button.title(ui::ControlState::Highlighted), QStringLiteral("切换为手机号登陆方式"));
    button.setTitle(QStringLiteral("处理中"), ui::ControlState::Disabled);
    std::vector<ui::Button *> senders;
    button.addTapHandler([&](ui::Button *sender) {
        senders.push_back(sender);
        // The handler changes the button while the tap is still being delivered, so the button
        // must cope with being disabled in the middle of its own call.
        sender->setEnabled(false); // a screen disables the button it was sent from
    });
    ui::testing::tap(&button);
    EXPECT_EQ(senders, std::vector<ui::Button *> {&button});
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.currentTitle(), QStringLiteral("处理中"));
    ui::testing::tap(&button); // disabled: no second call
    // sendTap() reports whether the tap was delivered; on a disabled button it returns false and
    // runs no handler.
    EXPECT_FALSE(button.sendTap());
    EXPECT_EQ(senders.size(), 1u);
}

TEST(Button, ADragOutsideBeforeReleaseIsNoTap)
{
    ui::Button button(nullptr);
    button.setFrame(QRectF(0, 0, 100, 40));
    ASSERT_TRUE(ui::testing::showAndActivate(&button));
    int taps = 0;
    button.addTapHandler([&](ui::Button *) { ++taps; });
    // The press starts inside, but x = 300 lies beyond the 100-point width at release.
    ui::testing::drag(&button, QPointF(50, 20), QPointF(300, 20), 3);
    EXPECT_EQ(taps, 0);
    ui::testing::drag(&button, QPointF(50, 20), QPointF(60, 25), 3); // released inside: a tap
    EXPECT_EQ(taps, 1);
}

TEST(Label, KeepsItsDesignTextUntilCodeSetsAnother)
{
    ui::Label label(QStringLiteral("请选择"), nullptr);
    EXPECT_EQ(label.text(), QStringLiteral("请选择"));
    EXPECT_EQ(label.textColor(), QColor(Qt::black));
    label.setText(QStringLiteral("甲市"));
    label.setTextColor(Qt::blue);
    EXPECT_EQ(label.text(), QStringLiteral("甲市"));
    EXPECT_FALSE(label.isUserInteractionEnabled());
}

TEST(TextView, KeepsLineBreaksAndIsNeverNull)
{
    ui::TextView view(nullptr);
    // A QString can be null as well as empty. text() must give a non-null one even before any text
    // was set.
    EXPECT_FALSE(view.text().isNull());
    view.setText(QStringLiteral("罚款200元\n 预计滞纳金为60.0元"));
    EXPECT_EQ(view.text(), QStringLiteral("罚款200元\n 预计滞纳金为60.0元"));
    view.setEditable(false);
    // A text view that cannot be edited refuses to become first responder.
    EXPECT_FALSE(view.becomeFirstResponder());
}

// One row of the parameter table: a style, the integer it must convert to and the side of its
// square frame.
struct SpinnerCase
{
    ui::ActivityIndicatorStyle style;
    int value;
    double side;
};

class SpinnerTest : public ::testing::TestWithParam<SpinnerCase>
{ };

TEST_P(SpinnerTest, StyleValueSizeAndHiddenWhileStopped)
{
    const SpinnerCase c = GetParam();
    ui::ActivityIndicatorView spinner(c.style);
    EXPECT_EQ(static_cast<int>(spinner.style()), c.value);
    EXPECT_EQ(spinner.frame(), QRectF(0, 0, c.side, c.side));
    // A new spinner is not animating and hides when stopped by default, so it starts out hidden.
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_TRUE(spinner.isAnimating());
    EXPECT_FALSE(spinner.isHidden());
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());
    // The spinner is already stopped here, so switching the rule off has to show it at once and
    // not at the next stop.
    spinner.setHidesWhenStopped(false);
    EXPECT_FALSE(spinner.isHidden());
}

// The integers are fixed here on purpose: reordering the enumerators would keep the code compiling
// but fail these cases.
INSTANTIATE_TEST_SUITE_P(Styles, SpinnerTest,
    ::testing::Values(SpinnerCase {ui::ActivityIndicatorStyle::WhiteLarge, 0, 37},
        SpinnerCase {ui::ActivityIndicatorStyle::White, 1, 20}, SpinnerCase {ui::ActivityIndicatorStyle::Gray, 2, 20}));

TEST(Animation, ValuesApplyAtOnceAndDidStopRunsAfterTheDuration)
{
    ui::Label label(nullptr);
    ui::View footer(QRectF(0, 5000, 320, 52));
    bool stopped = false;
    ui::Animation::begin();
    ui::Animation::setDuration(0.3);
    ui::Animation::setDidStop([&] { stopped = true; });
    // Changes made between begin and commit belong to the block, yet the property holds its final
    // value straight away.
    footer.setFrame(QRectF(0, 440, 320, 52));
    label.setText(QStringLiteral("正在加载..."));
    EXPECT_EQ(footer.frame().y(), 440); // read back new inside the block
    ui::Animation::commit();
    EXPECT_EQ(label.text(), QStringLiteral("正在加载..."));
    // commit() returns before the callback runs, so code after it cannot count on the work in
    // did-stop being done.
    EXPECT_FALSE(stopped);
    // The callback holds a reference to the local variable stopped, so the test waits for it
    // before going on.
    ASSERT_TRUE(ui::testing::waitUntil([&] { return stopped; }, 2000));

    ui::Animation::begin(QStringLiteral("named"));
    // This block sets no duration and is logged with the default 0.2: the 0.3 of the first block
    // does not carry over.
    ui::Animation::commit();
    ui::Animation::commit(); // no open block: nothing
    // Exactly two records, so the surplus commit added none. The unnamed block is logged with a
    // null name.
    EXPECT_EQ(
        ui::Animation::log(), (std::vector<ui::Animation::Record> {{QString(), 0.3}, {QStringLiteral("named"), 0.2}}));
    EXPECT_FALSE(ui::Animation::isOpen());
}

} // namespace
