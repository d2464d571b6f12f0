<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>misere</name>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>山%1 %2/%3</source>
        <translation>Heap %1 %2/%3</translation>
    </message>
    <message>
        <source>山の個数は１～７</source>
        <translation>The number of heaps is 1 to 7</translation>
    </message>
    <message>
        <source>山の大きさは０～１９９</source>
        <translation>A heap holds 0 to 199 tokens</translation>
    </message>
    <message>
        <source>山がすべて０です</source>
        <translation>Every heap is 0</translation>
    </message>
    <message>
        <source>ERROR!! CheckBox がセットされていません!!</source>
        <translation>ERROR!! No box of the subtraction set is ticked!!</translation>
    </message>
    <message>
        <source>Congraturation!! You win!!</source>
        <translation>Congratulations!! You win!!</translation>
    </message>
    <message>
        <source>Computer win!!</source>
        <translation>The computer wins!!</translation>
    </message>
    <message>
        <source>Congraturation!! 先手 win!!</source>
        <translation>Congratulations!! The first player wins!!</translation>
    </message>
    <message>
        <source>Congraturation!! 後手 win!!</source>
        <translation>Congratulations!! The second player wins!!</translation>
    </message>
    <message>
        <source>先手</source>
        <translation>First</translation>
    </message>
    <message>
        <source>後手</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>コンピュータ</source>
        <translation>The computer</translation>
    </message>
    <message>
        <source>%1が山%2から%3個取りました</source>
        <translation>%1 took %3 from heap %2</translation>
    </message>
    <message>
        <source>ゲーム開始 %1</source>
        <translation>Game started. %1</translation>
    </message>
    <message>
        <source>盤面 %1</source>
        <translation>Heaps %1</translation>
    </message>
    <message>
        <source>山%1から%2個は取れません。取れる数は %3</source>
        <translation>Taking %2 from heap %1 is not allowed. The set allows %3</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>局面の値</source>
        <translation>Position value</translation>
    </message>
    <message>
        <source>山の個数</source>
        <translation>Heaps</translation>
    </message>
    <message>
        <source>両方</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>山%1の大きさ</source>
        <translation>Size of heap %1</translation>
    </message>
    <message>
        <source>各山のグランディ数のニム和</source>
        <translation>The nim-sum of the heaps&apos; Grundy values</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>手の価値を表示</source>
        <translation>Show the value of each take</translation>
    </message>
    <message>
        <source>元に戻しました</source>
        <translation>Undone</translation>
    </message>
    <message>
        <source>やり直しました</source>
        <translation>Redone</translation>
    </message>
    <message>
        <source>元に戻す手がありません</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>やり直す手がありません</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>ヒントはゲーム中だけです</source>
        <translation>Hints are given only during a game</translation>
    </message>
    <message>
        <source>手の価値を表示します。緑の丸は勝ちの手、赤の棒は負けの手</source>
        <translation>The value of each take is shown. A green disc marks a winning take, a red bar a losing one</translation>
    </message>
    <message>
        <source>手の価値を隠しました</source>
        <translation>The values are hidden</translation>
    </message>
    <message>
        <source>勝ちの手</source>
        <translation>winning take</translation>
    </message>
    <message>
        <source>負けの手</source>
        <translation>losing take</translation>
    </message>
    <message>
        <source>減算の集合がありません</source>
        <translation>There is no subtraction set</translation>
    </message>
    <message>
        <source>ニムのグランディ数は山の大きさと同じ</source>
        <translation>In Nim, the Grundy value of a heap is its size</translation>
    </message>
    <message>
        <source>ヒント 山%1から%2個取る</source>
        <translation>Hint: take %2 from heap %1</translation>
    </message>
    <message>
        <source>最善を尽くせば%1の勝ち</source>
        <translation>%1 can win with best play</translation>
    </message>
    <message>
        <source>相手が誤らなければ%1の負け</source>
        <translation>%1 will lose unless the opponent errs</translation>
    </message>
    <message>
        <source>グランディ数 周期 %1、%2 から</source>
        <translation>The Grundy values repeat with period %1 from %2 on</translation>
    </message>
    <message>
        <source>コンピュータ: 最善 (いつもの強さ)</source>
        <translation>Computer: best (its usual strength)</translation>
    </message>
    <message>
        <source>コンピュータ: ときどき誤る (%1回に1回でたらめ)</source>
        <translation>Computer: errs at times (one move in %1 at random)</translation>
    </message>
    <message>
        <source>コンピュータ: でたらめ</source>
        <translation>Computer: random</translation>
    </message>
    <message>
        <source>%1 (なし)</source>
        <translation>%1 (none)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
    <message>
        <source>取れる数がありません</source>
        <translation>The set has no member</translation>
    </message>
    <message>
        <source>取れる数は１～１５</source>
        <translation>A member of the set is 1 to 15</translation>
    </message>
    <message>
        <source>使える値は %1</source>
        <translation>Allowed values: %1</translation>
    </message>
    <message>
        <source>使える名前は %1</source>
        <translation>Allowed names: %1</translation>
    </message>
    <message>
        <source>%1 が２回あります</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>値がありません</source>
        <translation>No value is given</translation>
    </message>
    <message>
        <source>先手</source>
        <comment>the mover told</comment>
        <translation>The first player</translation>
    </message>
    <message>
        <source>後手</source>
        <comment>the mover told</comment>
        <translation>The second player</translation>
    </message>
    <message>
        <source>使い方: %1 [オプション]...</source>
        <translation>Usage: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>ミゼールの減算ゲームとニムの窓を開きます。最後の石を取った方が負けです。
オプションは、局面を打ち込んで SET を押したように、窓をその局面から始めます。</source>
        <translation>Opens the window of the misère subtraction game and Nim, where whoever takes the last token loses.
The options start the window on a position, as if it had been typed and SET pressed.</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>SIZES</translation>
    </message>
    <message>
        <source>%3～%4 個の山の大きさ %1～%2 をコンマで区切って。すべて 0 ではなく</source>
        <translation>%3 to %4 heap sizes from %1 to %2, separated by commas, not all 0</translation>
    </message>
    <message>
        <source>取れる数</source>
        <translation>MEMBERS</translation>
    </message>
    <message>
        <source>減算ゲームで取れる数 %1～%2 をコンマで区切って。1 個以上</source>
        <translation>the subtraction set: members from %1 to %2, separated by commas, at least one</translation>
    </message>
    <message>
        <source>減算ゲームか、ニムか</source>
        <translation>the subtraction game or standard Nim</translation>
    </message>
    <message>
        <source>あなたが先手でコンピュータと、コンピュータが先手で、または２人で</source>
        <translation>you first against the computer, the computer first, or two players</translation>
    </message>
    <message>
        <source>窓とこの使い方の言葉</source>
        <translation>the language of the window and of this usage</translation>
    </message>
    <message>
        <source>この使い方を表示して終わります</source>
        <translation>print this usage and exit</translation>
    </message>
    <message>
        <source>版を表示して終わります</source>
        <translation>print the version and exit</translation>
    </message>
    <message>
        <source>例: %1</source>
        <translation>Example: %1</translation>
    </message>
    <message>
        <source>詳しくは %1</source>
        <translation>The manual: %1</translation>
    </message>
    <message>
        <source>使い方は「misere --help」で表示されます</source>
        <translation>&apos;misere --help&apos; shows the options.</translation>
    </message>
    <message>
        <source>山のグランディ数を表示</source>
        <translation>Show each heap&apos;s Grundy value</translation>
    </message>
    <message>
        <source>山のグランディ数を表示します</source>
        <translation>Each heap&apos;s Grundy value is shown</translation>
    </message>
    <message>
        <source>山のグランディ数を隠しました</source>
        <translation>The heaps&apos; Grundy values are hidden</translation>
    </message>
    <message>
        <source>ニム和 %1 = %2</source>
        <translation>Nim-sum %1 = %2</translation>
    </message>
    <message>
        <source>値はすべて1以下なので、1の数が偶数なら手番の勝ち (ミゼールの規則)</source>
        <translation>No value exceeds 1, so the player to move wins when the number of 1s is even (the misère rule)</translation>
    </message>
    <message>
        <source>グランディ数 %1</source>
        <translation>Grundy value %1</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>練習を始めます。勝ちの手を1つ選んでください</source>
        <translation>Practice begins. Choose a winning take</translation>
    </message>
    <message>
        <source>練習を終えました</source>
        <translation>Practice is over</translation>
    </message>
    <message>
        <source>練習には減算の集合が要ります</source>
        <translation>Practice needs a subtraction set</translation>
    </message>
    <message>
        <source>レベル%1の問題 %2</source>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>前のゲームで誤った局面 %1</source>
        <translation>A position you went wrong in before: %1</translation>
    </message>
    <message>
        <source>正解: 山%1から%2個取るのは勝ちの手</source>
        <translation>Right: taking %2 from heap %1 wins</translation>
    </message>
    <message>
        <source>山%1から%2個取るのは負けの手</source>
        <translation>Taking %2 from heap %1 loses</translation>
    </message>
    <message>
        <source>相手は 山%1から%2個取って勝ち</source>
        <translation>The opponent wins by taking %2 from heap %1</translation>
    </message>
    <message>
        <source>それが最後の手になり、最後の手を打った方が負け</source>
        <translation>That is the last move, and whoever makes the last move loses</translation>
    </message>
    <message>
        <source>もう一度どうぞ</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>%1問中%2問正解</source>
        <translation>%2 of %1 right</translation>
    </message>
    <message>
        <source>レベル%1に上がりました</source>
        <translation>Up to level %1</translation>
    </message>
    <message>
        <source>練習のレベル%1</source>
        <translation>Practice level %1</translation>
    </message>
    <message>
        <source>棋譜</source>
        <translation>Record of the game</translation>
    </message>
    <message>
        <source>棋譜を閉じました</source>
        <translation>The record of the game is closed</translation>
    </message>
    <message>
        <source>棋譜を開きました。%1手</source>
        <translation>The record of the game is open. %1 moves</translation>
    </message>
    <message>
        <source>%1手目の前には戻れません</source>
        <translation>There is no going back before move %1</translation>
    </message>
    <message>
        <source>%1手目の前に戻りました</source>
        <translation>Back before move %1</translation>
    </message>
    <message>
        <source>山%1から%2個</source>
        <translation>%2 from heap %1</translation>
    </message>
    <message>
        <source>負けの手 (勝つ手なし)</source>
        <translation>losing take (no take wins)</translation>
    </message>
    <message>
        <source>✗ 悪手 (勝つ手: %1)</source>
        <translation>✗ mistake (winning take: %1)</translation>
    </message>
    <message>
        <source>相手は %1取って勝ち</source>
        <translation>The opponent wins by taking %1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <translation>%1. %2 took %3</translation>
    </message>
    <message>
        <source> — %1</source>
        <translation> — %1</translation>
    </message>
    <message>
        <source>%1手目</source>
        <translation>move %1</translation>
    </message>
    <message>
        <source>悪手なし</source>
        <translation>No mistakes</translation>
    </message>
    <message>
        <source>悪手 %1: %2</source>
        <translation>Mistakes %1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 - 練習 レベル%2 %3</source>
        <translation>%1 - practice, level %2, %3</translation>
    </message>
</context>
</TS>
