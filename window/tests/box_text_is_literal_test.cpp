// Whatever the user typed comes back in a box exactly as typed: no text is ever taken for markup.

#include "dialogs.h"
#include "test_classes.h"
#include "window_fixture.h"

namespace {

// Provokes message boxes in two ways, by setting up with a bad number in an edit and by calling
// ShowMessage directly, then looks at the text format and shown text of the box that was caught.
// The format has to be plain text, since in rich text a tag would vanish and an entity would turn
// into another character. Field tells the data rows which of the two edits gets the bad text.
enum class Field { HeapCount, FirstHeapSize };

}  // namespace

Q_DECLARE_METATYPE(Field)

class BoxTextIsLiteral : public QObject {
  Q_OBJECT
 private slots:
  void typedTextIsQuotedAsTyped_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const struct {
      const char* Name;
      const char* Typed;
      const char* Shown;
    } texts[] = {
        {"bold tags", "<b>5</b>", "'<b>5</b>' は整数ではありません."},
        {"entity", "a&lt;b", "'a&lt;b' は整数ではありません."},
        {"line break", "<br>", "'<br>' は整数ではありません."},
    };
    for (const auto& text : texts) {
      for (const auto& [field, where] :
           {std::pair(Field::HeapCount, "Edit1"), std::pair(Field::FirstHeapSize, "Edit2")}) {
        QTest::addRow("%s in %s", text.Name, where)
            << field << QString::fromUtf8(text.Typed) << QString::fromUtf8(text.Shown);
      }
    }
  }
  void typedTextIsQuotedAsTyped() {
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Window w;
    QVERIFY(w.exposed);
    w.Type(field == Field::HeapCount ? w.form->Edit1 : w.SizeEdit(0), typed);
    // The other edit keeps its default, 5 heaps or a first size of 22, so joining both texts shows
    // that the typed text reached the intended edit and left its neighbour alone.
    QCOMPARE(w.form->Edit1->text() + w.SizeEdit(0)->text(),
             field == Field::HeapCount ? typed + "22" : "5" + typed);

    QTest::mouseClick(w.form->Button2, Qt::LeftButton);

    // The count is checked first because front() on an empty container is undefined.
    QCOMPARE(w.boxes.Boxes().size(), 1u);
    const MessageBoxCatcher::Box& box = w.boxes.Boxes().front();
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Format, Qt::PlainText);
    QCOMPARE(box.Shown, shown);
  }

  // The program's own messages go through the same kind of box.
  void messageIsShownAsGiven_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("bold tags") << "<b>Computer</b> win!!";
    QTest::newRow("entity") << "a&lt;b";
    QTest::newRow("line break") << "山の個数は<br>１～７";
  }
  void messageIsShownAsGiven() {
    QFETCH(QString, text);
    Window w;
    QVERIFY(w.exposed);
    ShowMessage(*w.form, text);
    QCOMPARE(w.boxes.Boxes().size(), 1u);
    QCOMPARE(w.boxes.Boxes().front().Format, Qt::PlainText);
    QCOMPARE(w.boxes.Boxes().front().Shown, text);
  }
};

REGISTER_TEST_CLASS(BoxTextIsLiteral);
#include "box_text_is_literal_test.moc"
