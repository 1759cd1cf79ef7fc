#pragma once
// The shape mode "Geometrie" of the walls whose shape is a type with dimensions (gravity and
// cantilever walls): the drawing settings of the shape layer, the layer, which draws the active
// stage's outline with its overall and detail dimensions and lets the detail dimensions be edited
// on the drawing, the frame with its type buttons, dimension edits and type picture, and the
// settings page "Konstrukce". A program derives the three classes and states its fields, the
// rows each type uses and the dimension lines of each type. Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TFloatRangeAttr;
class TIndexLabel;
class TPushRadioButton;
class TSubForm_WallTvar;
class TTLWallBase;

// How the shape is drawn: the overall and detail dimensions, the point marks, descriptions and
// numbers, their colours and the structure's line width (stream version 1; version 0 has no width,
// which reads as 0.2).
class TNastaveniWallTvar : public TQelNastaveni {
 public:
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 1;

  // Scheme 1 for the black paper, 2 for the white one; another scheme is internal error
  // ResetError of Unit.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags CelkoveKoty, PodrobneKoty, ZnackyBodu, PopisBodu, CislaBodu;
  TColor BarvaKonstrukce = 0, BarvaCelkoveKoty = 0, BarvaPodrobneKoty = 0, BarvaZnackyBodu = 0, BarvaPopisBodu = 0,
         BarvaCislaBodu = 0;
  double TlCary = 0.2;

 protected:
  TNastaveniWallTvar(const char* Unit, std::int32_t ResetError);

 private:
  const char* unit_;
  std::int32_t resetError_;
};

// One dimension line of the shape: a horizontal or vertical distance between A and B, or a slope
// label along A to B with Text. Field is the record field it edits (-1: none, shown as its
// length); Row is the line's distance from the structure in dimension rows.
struct TWallDimension {
  enum TKind { Horizontal, Vertical, Slope };
  TKind Kind = Horizontal;
  TXYPt A, B;
  double Row = 1;
  std::int32_t Field = -1;
  std::string Text;
  double Min = 0.05, Max = velt::kMaxFieldLength;
  bool IncludeMax = false;
};

inline TWallDimension MakeDimension(TWallDimension::TKind Kind, TXYPt A, TXYPt B, double Row, std::int32_t Field = -1,
                                    std::string Text = {}, double Min = 0.05) {
  TWallDimension d;
  d.Kind = Kind, d.A = A, d.B = B, d.Row = Row, d.Field = Field, d.Text = std::move(Text), d.Min = Min;
  return d;
}

// One dimension field of the frame: its edit's name, index-label caption, whether it is a ratio
// (else a length) and its own range where it has one (else a dimension's or a batter's).
struct TWallTvarField {
  const char* Name;
  const char* Caption;
  bool Ratio;
  const velt::TEntryRange* Range = nullptr;
};

class TLayer_WallTvar : public TQelLayer {
 public:
  explicit TLayer_WallTvar(TPolyCollectionAdapter* Adapter);
  ~TLayer_WallTvar() override;

  void SetDocument(TTLWallBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  // A dimension of a field takes the field's edit while the frame is shown (the limits the other
  // fields set included), else the dimension's own range and the field's caption.
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  TCustomFloatEdit* GetDimensionField(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  // Whether the layer draws in its own colours: while active or in the desktop mode.
  bool OwnColours() const;
  // The active stage's outline; empty without one.
  std::vector<TXYPt> Outline() const;

  // The program's shape: the dimensions of the record's type on Outline (the overall ones first),
  // how many of them are overall, the dimensions drawn besides (never edited) and the field
  // values of the record.
  virtual std::vector<TWallDimension> Dimensions(const std::vector<TXYPt>& Outline) = 0;
  virtual std::int32_t OverallCount() const = 0;
  virtual std::vector<TWallDimension> FixedDimensions(const std::vector<TXYPt>&) { return {}; }
  virtual double& Field(std::int32_t Index) = 0;
  // The outline rebuilt after a change of the record.
  virtual void ShapeChanged();
  // The label of outline point Index (from 0) drawn beside its mark: its coordinates.
  virtual std::string PointLabel(std::size_t Index, TXYPt Point) const;

  std::unique_ptr<TNastaveniWallTvar> Settings;
  TTLWallBase* Document = nullptr;  // not owned
  TSubForm_WallTvar* Frame = nullptr;  // while the mode is shown
  // The frame's fields, by the index Field gives (the program's table, not owned).
  const std::vector<TWallTvarField>* Fields = nullptr;

 private:
  void Draw(const TWallDimension& D, TColor Colour);
  std::unique_ptr<TFloatRangeAttr> range_;
};


class TSubForm_WallTvar : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  TSubForm_WallTvar(std::vector<TWallTvarField> Fields, std::int32_t TypeCount, const char* ButtonPrefix,
                    const char* Note, QWidget* Parent);

  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override { ShowAllValues(); }
  // The pressed type button's type (from 1), 0 when none is pressed.
  std::int32_t SelectedType() const;
  // Full: the rows of the pressed type, its defaults brought in unless updating; not full: the
  // record's values shown after an edit on the drawing.
  void SetupForType(bool Full);
  // Every value into its edit; enabled edits only (the rest empty, the derived field always).
  void ShowAllValues();
  void ShowValues();
  // The edits into the record (a disabled edit gives 0) and the outlines rebuilt.
  void StoreValues();
  void TypeClick();
  // A value typed into field Index: stored, the fields it bounds corrected, and refused where it
  // is typed when it leaves no wall (ShapeRefusal).
  void FieldChanged(std::int32_t Index);
  // Every field's value, in field order.
  std::vector<double> FieldValues();
  // The shape's check after a change of a field from the values Before, the one check the
  // verification makes too: a change that leaves no wall where Before made one is put back (the
  // record takes Before again) and the check's refusal is answered, which names the field as the
  // document's changed dimension does; a change of a shape that made no wall before stands, and
  // the answer is empty, as it is for a sound shape.
  std::string ShapeRefusal(const std::vector<double>& Before);
  // Shows a refusal of field Index as its edit's warning and puts the user back into the edit.
  void RefuseInField(std::int32_t Index, const std::string& Refusal);

  // The program's record: a field, the type, a new type brought in, the rows a type enables
  // (bit i: field i), the derived field (-1: none) and whether it shows for a type, the limits
  // that depend on other fields, a field's correction after its edit and the type picture.
  virtual double& Field(std::int32_t Index) = 0;
  virtual std::int32_t& RecordType() = 0;
  virtual void ApplyType(std::int32_t Type) = 0;
  virtual std::uint32_t RowsOfType(std::int32_t Type) const = 0;
  virtual std::int32_t DerivedField() const = 0;
  virtual bool ShowsDerived(std::int32_t) const { return true; }
  virtual void SetLimits() {}
  virtual void CorrectField(std::int32_t) {}
  virtual QImage TypePicture(std::int32_t Type, int Size) const = 0;
  // A type's default outline drawn with the fields the type uses (their edits' names without
  // "FE_"), the derived field left out.
  QImage PictureOf(const TXYPtList& Outline, std::int32_t Type, int Size) const;
  // Field Index by the name the shape's check and the type picture give it (its edit's name
  // without "FE_"); empty outside the fields.
  std::string FieldName(std::int32_t Index) const;

  TTLWallBase* Document = nullptr;
  TLayer_WallTvar* Layer = nullptr;
  bool Updating = false;
  // The internal error a stored type outside the buttons raises on SetDocument.
  const char* ErrorUnit = "TvarZdi";
  std::int32_t TypeError = 3;
  std::vector<TPushRadioButton*> TypeButtons;
  std::vector<TIndexLabel*> Labels;
  std::vector<TFloatEdit*> Edits;
  std::vector<TIndexLabel*> Units;
  QGroupBox* GB_Geometrie;
  QGroupBox* GB_Schema;
  QLabel* IM_Schema;
  QLabel* LA_Poznamka;

 protected:
  void showEvent(QShowEvent* Event) override;
  void RedrawSchema();

 private:
  std::vector<TWallTvarField> fields_;
};

// The page "Konstrukce" of the drawing settings.
class TSubForm_NastaveniWallTvar : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniWallTvar(QWidget* Parent = nullptr);
  void Setup(TLayer_WallTvar* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();
  void ControlClick();

  TLayer_WallTvar* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniKonstrukce;
  QPushButton* BB_BarvaKonstrukce;
  QCheckBox *CB_CelkoveKoty, *CB_PodrobneKoty, *CB_ZnackyBodu, *CB_PopisBodu, *CB_CislaBodu;
  QPushButton *BB_BarvaCelkoveKoty, *BB_BarvaPodrobneKoty, *BB_BarvaZnackyBodu, *BB_BarvaPopisBodu, *BB_BarvaCislaBodu;
  TFloatEdit* FE_TlCary;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
};

// A slope's number as its label shows it ("%g").
std::string SlopeNumber(double Value);

// A type's picture: its default outline (Outline, in the wall's coordinates, y downwards) drawn
// on white in a square of Size pixels with the names of Labels beside it.
QImage DrawTypePicture(const std::vector<TXYPt>& Outline, const std::vector<std::string>& Labels, int Size);
