/*
 * Lays the backlog out once, in the constructor, as rectangles in layout coordinates, and
 * afterwards only paints and hit-tests them. Shift() ties layout to view: painting, clicks and the
 * hand cursor go through it, so a scroll changes scrollUp_ and repaints without measuring text
 * again. Mouse, wheel and key events are accepted here so that they do not pass on to the screen
 * beneath.
 */
#include "ui/player/BacklogView.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "graphics/Contrast.h"
#include "text/AntiAlias.h"
#include "text/FontLookup.h"

namespace {
constexpr int kMargin = 24;
constexpr int kLineGap = 4;
constexpr int kPageGap = 14;
constexpr int kStep = 40; // pixels a wheel notch or arrow key scrolls

// Opaque, so the page beneath never shows through the lines read back.
const QColor kBackground(0, 0, 16);

// Red is in the low byte: 0x0000FF gives pure red. Bits above the lowest 24 are ignored.
QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A line keeps its window's colour where that reads on the backlog; a dark one (black text of a
// light panel) is lightened until it does.
QColor ReadableColour(TColor c, double ratio = kReadableContrast) {
  const QColor q = ToQColor(c);
  const TRgb r = Readable(
      {uint8_t(q.red()), uint8_t(q.green()), uint8_t(q.blue())},
      {uint8_t(kBackground.red()), uint8_t(kBackground.green()), uint8_t(kBackground.blue())},
      ratio);
  return QColor(r.r, r.g, r.b);
}

// Sizes in the rows are points at 96 dpi, as the text windows draw them.
int PixelSize(int32_t points) { return std::clamp(points > 0 ? points : 16, 8, 48) * 96 / 72; }
// The choices not taken stand back, yet stay readable.
QColor Dimmed(const QColor& c) {
  // Halfway to the background: white gives 127, 127, 135, since the background's blue is 16.
  // Readable() then has the last word, because halving a dark colour could cost it its contrast.
  const auto mix = [](int a, int b) { return uint8_t((a + b) / 2); };
  const TRgb half{mix(c.red(), kBackground.red()), mix(c.green(), kBackground.green()),
                  mix(c.blue(), kBackground.blue())};
  const TRgb r = Readable(half, {uint8_t(kBackground.red()), uint8_t(kBackground.green()),
                                 uint8_t(kBackground.blue())});
  return QColor(r.r, r.g, r.b);
}
// The text with a line break wherever the game's text window would break it in `width` pixels:
// where the next character does not fit, and before what the rule keeps off a line's start.
QString BrokenLines(const QString& text, const QFontMetrics& metrics, int width,
                    TLineBreakRule rule) {
  const std::u16string u = text.toStdU16String();
  const auto advance = [&metrics](std::u16string_view c) {
    return int64_t(metrics.horizontalAdvance(QString::fromStdU16String(std::u16string(c))));
  };
  QString out;
  int64_t at = 0;
  char16_t before = 0;
  for (size_t i = 0; i < u.size();) {
    if (u[i] == u'\n') {
      out += QLatin1Char('\n');
      // Clearing `before` marks the start of a written line, where no further break may be put in.
      at = 0, before = 0, ++i;
      continue;
    }
    // A surrogate pair is measured and copied as one character, so a break never splits it. A high
    // surrogate at the very end counts as a single unit.
    const size_t n = QChar::isHighSurrogate(u[i]) && i + 1 < u.size() ? 2 : 1;
    const std::u16string_view c(u.data() + i, n);
    const int64_t w = advance(c);
    // With width 100, a 20 pixel character at 80 still fits, while at 90 it goes to the next line.
    // The `before` test keeps a character wider than the whole width from leaving an empty line
    // ahead of it; it is placed anyway, so the loop always moves on.
    if (before != 0 && (at + w > width || BreakBefore(rule, std::u16string_view(u).substr(i), at,
                                                      width, before, advance))) {
      out += QLatin1Char('\n');
      at = 0;
    }
    out += QString::fromStdU16String(std::u16string(c));
    at += w, before = u[i + n - 1], i += n;
  }
  return out;
}
} // namespace

TBacklogView::TBacklogView(QWidget* screen, const QRect& area, const TBacklog& log,
                           bool replayVoices, TReturnable returnable, TLineBreakRule rule)
    : QWidget(screen), replayVoices_(replayVoices), returnable_(std::move(returnable)),
      rule_(rule) {
  setObjectName(QStringLiteral("BacklogView"));
  setAccessibleName(tr("履歴"));
  // The geometry and the font family must be set before Layout, which measures the text with both.
  setGeometry(area);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true); // the hand cursor over voiced lines and returns
  if (const auto font = FindTextWindowFont())
    base_.setFamily(QString::fromStdString(font->family));
  Layout(log);
  show();
  raise();
  setFocus();
}

void TBacklogView::Layout(const TBacklog& log) {
  const int width = this->width() - 2 * kMargin;
  int y = kMargin;
  bool first = true;
  for (const TBacklogPage* page : log.Pages()) {
    if (!first) {
      // The rule runs through the middle of the gap: a page ending at y 100 has its rule at 107
      // and the next page starts at 114.
      pageRules_.push_back(y + kPageGap / 2);
      y += kPageGap;
    }
    first = false;
    // The link gets a row of its own above the page's lines, against the right margin. It is
    // measured in ReturnFont(), the font it is painted in; the extra 8 pixels leave room for the
    // frame.
    if (returnable_ && !page->lines.empty() && returnable_(page->lines.back().page)) {
      const QRect link = QFontMetrics(ReturnFont()).boundingRect(tr("ここに戻る"));
      returns_.push_back(
          {QRect(kMargin + width - link.width() - 8, y, link.width() + 8, link.height() + 2),
           page->lines.back().page});
      y += link.height() + kLineGap;
    }
    for (const TBacklogLine& line : page->lines) {
      QFont font = base_;
      font.setPixelSize(PixelSize(line.FontSize));
      // The indent leaves room for the tick, which paintEvent draws 20 pixels left of the line.
      const int indent = line.choice ? 22 : 0;
      const QString text = QString::fromStdString(line.text);
      const QString lines = BrokenLines(text, QFontMetrics(font), width - indent, rule_);
      // The flags and the width match the drawText call in paintEvent, so the height measured here
      // is the height drawn.
      const QRect bound = QFontMetrics(font).boundingRect(QRect(0, 0, width - indent, 10000),
                                                          Qt::TextWrapAnywhere, lines);
      // The voice is dropped when replay is off. The note mark, the hand cursor and the click all
      // test item.voice, so this one place switches them off together.
      items_.push_back({QRect(kMargin + indent, y, width - indent, bound.height()), text, lines,
                        ReadableColour(FontColorToColor(line.FontColor)), font.pixelSize(),
                        line.choice, line.taken, replayVoices_ ? line.voice : std::nullopt});
      y += bound.height() + kLineGap;
    }
  }
  contentHeight_ = y + kMargin;
  // Content of 1000 pixels in a view of 600 can scroll up by 400; shorter content gives 0.
  maxScrollUp_ = std::max(0, contentHeight_ - height());
}

void TBacklogView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  const int shift = Shift();
  painter.setPen(QColor(255, 255, 255, 60));
  for (int y : pageRules_)
    painter.drawLine(kMargin, y + shift, width() - kMargin, y + shift);
  for (const TItem& item : items_) {
    const QRect r = item.rect.translated(0, shift);
    // Lines wholly above or below the view are skipped, so a long backlog costs little to paint.
    if (r.bottom() < 0 || r.top() > height())
      continue;
    QFont font = base_;
    font.setPixelSize(item.pixelSize);
    painter.setFont(font);
    if (item.voice) {
      QColor mark = item.colour;
      mark.setAlpha(150);
      painter.setPen(mark);
      painter.drawText(QRect(r.left() - kMargin + 4, r.top(), kMargin - 6, r.height()),
                       Qt::AlignLeft, QStringLiteral("♪"));
    }
    if (item.choice) {
      // The choice taken stands out; the others offered are dimmed.
      if (item.taken) {
        painter.fillRect(r.adjusted(-22, -1, 0, 1), QColor(255, 220, 120, 60));
        painter.setPen(QColor(255, 220, 120));
        painter.drawText(QRect(r.left() - 20, r.top(), 18, r.height()), Qt::AlignLeft,
                         QStringLiteral("✔"));
      }
      painter.setPen(item.taken ? item.colour : Dimmed(item.colour));
    } else {
      painter.setPen(item.colour);
    }
    painter.drawText(r, Qt::TextWrapAnywhere, item.lines);
  }
  painter.setFont(ReturnFont());
  for (const TReturn& r : returns_) {
    const QRect shown = r.rect.translated(0, shift);
    painter.setPen(QColor(160, 200, 255, 90));
    painter.drawRoundedRect(shown.adjusted(0, 0, -1, -1), 4, 4);
    painter.setPen(QColor(170, 210, 255));
    painter.drawText(shown, Qt::AlignCenter, tr("ここに戻る"));
  }
  if (items_.empty()) {
    painter.setPen(QColor(200, 200, 200));
    painter.drawText(rect(), Qt::AlignCenter, tr("履歴はまだありません"));
  }
}

// Scrolled to the end, the newest line sits at the bottom.
int TBacklogView::Shift() const {
  // With content 1000 and height 600 the shift is -400 at the newest line and 0 when scrolled up
  // by 400, which shows the oldest. Content that fits stays at the top.
  return contentHeight_ <= height() ? 0 : height() - contentHeight_ + scrollUp_;
}

QFont TBacklogView::ReturnFont() const {
  QFont font = base_;
  font.setPixelSize(13);
  return font;
}

const TBacklogView::TReturn* TBacklogView::ReturnAt(const QPoint& at) const {
  for (const TReturn& r : returns_)
    if (Shown(r.rect).contains(at))
      return &r;
  return nullptr;
}

const TBacklogView::TItem* TBacklogView::VoicedItemAt(const QPoint& at) const {
  // The area reaches kMargin further left than the text, so the note mark can be clicked too.
  for (const TItem& item : items_)
    if (item.voice && item.rect.translated(0, Shift()).adjusted(-kMargin, 0, 0, 0).contains(at))
      return &item;
  return nullptr;
}

void TBacklogView::ScrollBy(int pixels) {
  // The clamp lets callers pass more than is left to scroll; Home and End rely on it by passing
  // the whole range.
  scrollUp_ = std::clamp(scrollUp_ + pixels, 0, maxScrollUp_);
  update();
}

void TBacklogView::wheelEvent(QWheelEvent* event) {
  event->accept();
  // Small turns add up until they make a notch of 120: three of 50 scroll one step and leave 30
  // for the next event.
  wheelRest_ += event->angleDelta().y();
  while (std::abs(wheelRest_) >= 120) {
    const bool up = wheelRest_ > 0;
    wheelRest_ -= up ? 120 : -120;
    // The notch that reaches the end only stops there; it takes another one to close the view.
    if (!up && scrollUp_ == 0)
      return Close(); // down past the end goes back to the game
    ScrollBy(up ? kStep : -kStep);
  }
}

void TBacklogView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
  case Qt::Key_Escape:
  case Qt::Key_F5:
    return Close();
  case Qt::Key_Up:
    return ScrollBy(kStep);
  case Qt::Key_Down:
    return ScrollBy(-kStep);
  case Qt::Key_PageUp:
    // A page is one step short of the height, so 40 pixels of the previous view stay visible.
    return ScrollBy(height() - kStep);
  case Qt::Key_PageDown:
    return ScrollBy(-(height() - kStep));
  case Qt::Key_Home:
    return ScrollBy(maxScrollUp_);
  case Qt::Key_End:
    return ScrollBy(-maxScrollUp_);
  default:
    event->accept(); // play keys do not reach the game while the backlog shows
  }
}

void TBacklogView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::RightButton)
    return Close();
  if (event->button() != Qt::LeftButton)
    return;
  const QPoint at = event->position().toPoint();
  if (const TReturn* r = ReturnAt(at))
    emit returnRequested(r->page);
  else if (const TItem* item = VoicedItemAt(at))
    emit voiceRequested(*item->voice);
}

void TBacklogView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = event->position().toPoint();
  // These are the tests mousePressEvent makes, so the hand shows just where a left click acts.
  if (ReturnAt(at) || VoicedItemAt(at))
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void TBacklogView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void TBacklogView::Close() {
  hide();
  emit closed();
  // Close runs inside the view's own event handlers, so the object must outlive the call; deletion
  // waits for the event loop.
  deleteLater();
}
