#pragma once
// TBacklogView: the backlog drawn over the game screen — the pages read so far, newest at the
// bottom, each line in its window's colour and size, the choice taken marked. The wheel and the
// arrow, page, Home and End keys scroll; a right click, Esc, or the wheel turned down past the
// end closes it. When voices may be replayed, a voiced line carries a small note mark in the
// margin and the hand cursor, and a left click on it asks for its voice. A page the player can
// go back to carries "ここに戻る" at its top right.

#include <cstdint>
#include <functional>
#include <optional>

#include <QFont>
#include <QWidget>

#include "shell/Backlog.h"
#include "text/LineBreaking.h"

class TBacklogView : public QWidget {
  Q_OBJECT
public:
  /// Which page of the player's history a backlog page can return to (the page its last line
  /// showed on), or nothing.
  using TReturnable = std::function<bool(uint64_t page)>;

  /// Covers `area` of `screen` with the pages of `log` (copied), scrolled to the newest;
  /// `replayVoices` offers the voices of voiced lines, `returnable` a return to a page; lines
  /// break by `rule`, as the game's text window breaks them.
  TBacklogView(QWidget* screen, const QRect& area, const TBacklog& log, bool replayVoices,
               TReturnable returnable = {}, TLineBreakRule rule = TLineBreakRule::Plain);

  /// Closes the view as Esc does.
  void Dismiss() { Close(); }
  /// How far the view is scrolled up from the newest line, in pixels; 0 at the end.
  int ScrollUp() const { return scrollUp_; }
  int MaxScrollUp() const { return maxScrollUp_; }
  /// The laid-out lines, top to bottom: what a test can check without reading pixels.
  struct TItem {
    QRect rect;
    QString text;  // as written
    QString lines; // as shown: broken into the lines that fit
    QColor colour;
    int pixelSize;
    bool choice, taken;
    std::optional<TWaveSource> voice; // offered for replay
  };
  const std::vector<TItem>& Items() const { return items_; }
  /// The "ここに戻る" of each page that has one, in layout coordinates like Items.
  struct TReturn {
    QRect rect;
    uint64_t page;
  };
  const std::vector<TReturn>& Returns() const { return returns_; }
  /// Where a layout rectangle shows now.
  QRect Shown(const QRect& layout) const { return layout.translated(0, Shift()); }

signals:
  void closed();
  /// A voiced line was clicked.
  void voiceRequested(const TWaveSource& voice);
  /// "ここに戻る" was clicked on the page that returns to history page `page`.
  void returnRequested(uint64_t page);

protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  void Layout(const TBacklog& log);
  void ScrollBy(int pixels); // positive: up, toward older pages
  void Close();
  int Shift() const; // from layout to view coordinates
  QFont ReturnFont() const;
  const TItem* VoicedItemAt(const QPoint& at) const;
  const TReturn* ReturnAt(const QPoint& at) const;

  bool replayVoices_;
  QFont base_;
  std::vector<TItem> items_;
  std::vector<TReturn> returns_;
  TReturnable returnable_;
  std::vector<int> pageRules_; // y of the rule above each page but the first
  TLineBreakRule rule_;
  int contentHeight_ = 0;
  int scrollUp_ = 0;
  int maxScrollUp_ = 0;
  int wheelRest_ = 0;
};
