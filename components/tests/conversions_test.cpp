#include "conversions.h"

#include <QTest>

#include "exception.h"
#include "integer_cases.h"
#include "test_classes.h"

class Conversions : public QObject {
  Q_OBJECT
 private slots:
  // StrToInt gives the table's value, or raises EConvertError whose message quotes the text as
  // typed, blanks and all. One data row a case of the shared table, named by the text.
  void strToIntReadsOrNamesTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isInteger");
    QTest::addColumn<int>("value");
    for (const IntegerCase& c : kIntegerCases) {
      const QString text = QString::fromUtf16(c.Text.data(), static_cast<qsizetype>(c.Text.size()));
      QTest::addRow("'%s'", text.toUtf8().constData())
          << text << c.Value.has_value() << c.Value.value_or(0);
    }
  }
  void strToIntReadsOrNamesTheText() {
    QFETCH(QString, text);
    QFETCH(bool, isInteger);
    QFETCH(int, value);
    if (isInteger) {
      int read = 0;
      try {
        read = StrToInt(text);
      } catch (const EConvertError&) {
        QFAIL("raised EConvertError");
      }
      QCOMPARE(read, value);
    } else {
      try {
        StrToInt(text);
        QFAIL("gave a value");
      } catch (const EConvertError& error) {
        QCOMPARE(error.Message(), u'\'' + text + QStringLiteral("' は整数ではありません"));
        QCOMPARE(QString::fromUtf8(error.what()), error.Message());
      }
    }
  }
};

REGISTER_TEST_CLASS(Conversions);
#include "conversions_test.moc"
