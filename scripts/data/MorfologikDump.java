// Writes every entry of the Polish morphological dictionary as
// "form<TAB>lemma<TAB>tags", UTF-8, to the file named by the first argument.
import morfologik.stemming.*;
import java.io.*;
import java.net.URL;
public class MorfologikDump {
  public static void main(String[] a) throws Exception {
    URL u = Dictionary.class.getResource("/morfologik/dictionaries/pl.dict");
    Dictionary d = Dictionary.read(u);
    DictionaryIterator it = new DictionaryIterator(d, d.metadata.getDecoder(), true);
    PrintStream out = new PrintStream(new BufferedOutputStream(new FileOutputStream(a[0])), false, "UTF-8");
    while (it.hasNext()) {
      WordData w = it.next();
      out.print(w.getWord()); out.print('\t'); out.print(w.getStem()); out.print('\t'); out.println(w.getTag());
    }
    out.close();
  }
}
