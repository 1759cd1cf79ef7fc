#pragma once
// Minimized desktop windows as buttons: a window minimized into a TMinimizePanel is closed and
// stands as a TMinimizeButton with its icon and caption; clicking the button brings the window
// back. IMinimizable is what a button knows of the thing it stands for (the desktop item).
// TStatusBarMinimizePanel lays the strip over one panel of the main window's status bar.
//
// Created and destroyed on the main thread. The panel owns its buttons.

#include "RCButtons.h"

#include <QIcon>
#include <QPointer>
#include <QString>

#include <vector>

#include <QStatusBar>

class IMinimizable {
 public:
  virtual void Minimize() = 0;
  virtual void Restore() = 0;

 protected:
  ~IMinimizable() = default;
};

// Bevel edges of a button: none, raised or lowered.
enum TBevelCut { bvNone, bvLowered, bvRaised };

class TMinimizePanel;

class TMinimizeButton : public TAbstractButton {
  Q_OBJECT
 public:
  explicit TMinimizeButton(QWidget* Parent = nullptr);
  ~TMinimizeButton() override;

  IMinimizable* Item() const { return item_; }
  void SetItem(IMinimizable* Value) { item_ = Value; }
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& Value);
  const QIcon& Icon() const { return icon_; }
  void SetIcon(const QIcon& Value);

  TBevelCut BevelInner() const { return inner_; }
  TBevelCut BevelOuter() const { return outer_; }

 protected:
  void EnterState(int State) override;
  // After the click handler the restore is queued, so the window comes back only after the
  // mouse handling of the click has finished (the button is freed by the restore).
  void Click() override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  IMinimizable* item_ = nullptr;
  QString caption_;
  QIcon icon_;
  TBevelCut inner_ = bvRaised;
  TBevelCut outer_ = bvNone;
};

class TMinimizePanel : public QWidget {
  Q_OBJECT
 public:
  enum TKind { sbHorizontal, sbVertical };

  explicit TMinimizePanel(QWidget* Parent = nullptr);
  ~TMinimizePanel() override;

  TMinimizeButton* AddButton(IMinimizable* Item, const QString& Caption, bool Visible, const QIcon& Icon);
  void RemoveButton(TMinimizeButton* Button);
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  TMinimizeButton* Button(int Index) const;
  // The window system here has no minimize animation to follow.
  static bool IsAnimationEnabled() { return false; }

  TKind Kind() const { return kind_; }
  void SetKind(TKind Value);
  int Margin() const { return margin_; }
  void SetMargin(int Value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int Value);
  int ButtonWidth() const { return button_width_; }
  void SetButtonWidth(int Value);
  int ButtonHeight() const { return button_height_; }
  void SetButtonHeight(int Value);

  void ArrangeButtons();

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  std::vector<TMinimizeButton*> buttons_;
  TKind kind_ = sbHorizontal;
  int margin_ = 2;
  int spacing_ = 2;
  int button_width_ = 80;
  int button_height_ = 18;
};

// A minimize panel that lies over panel StatusPanel of a status bar: the StatusPanel-th visible
// widget of the status bar, counted from the left. Hidden until it is put on a status bar.
class TCustomStatusBarMinimizePanel : public TMinimizePanel {
  Q_OBJECT
 public:
  explicit TCustomStatusBarMinimizePanel(QWidget* Parent = nullptr);
  ~TCustomStatusBarMinimizePanel() override;

  QStatusBar* StatusBar() const { return static_cast<QStatusBar*>(status_bar_.data()); }
  void SetStatusBar(QStatusBar* Value);
  int StatusPanel() const { return status_panel_; }
  void SetStatusPanel(int Value);
  // Takes the bounds of the status-bar panel.
  void AlignToStatusPanel();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Kept as a plain widget: it is compared while the status bar is being destroyed.
  QPointer<QWidget> status_bar_;
  QPointer<QWidget> form_parent_;
  int status_panel_ = 0;
  bool align_queued_ = false;
};

class TStatusBarMinimizePanel : public TCustomStatusBarMinimizePanel {
  Q_OBJECT
 public:
  using TCustomStatusBarMinimizePanel::TCustomStatusBarMinimizePanel;
};
