<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The English catalogue of the language tests: empty, as English is the
     language the texts are written in. Compiled under ":/locale/en_US.qm". -->
<TS version="2.1" language="en_US">
</TS>
