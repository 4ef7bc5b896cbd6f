/* The library's image holds code, read-only data, the export directory and
   the base relocation table. ld's own script always writes the terminator of
   an import directory, so even a library that imports nothing would get one;
   this script lists no import sections at all. */
SECTIONS
{
  .text __image_base__ + __section_alignment__ :
  {
    *(.text) *(SORT(.text$*)) *(.text.*)
  }
  .rdata BLOCK(__section_alignment__) :
  {
    KEEP (*(.rdata)) KEEP (*(SORT(.rdata$*)))
  }
  .pdata BLOCK(__section_alignment__) : { KEEP (*(.pdata*)) }
  .xdata BLOCK(__section_alignment__) : { KEEP (*(.xdata*)) }
  .edata BLOCK(__section_alignment__) : { *(.edata) }
  .reloc BLOCK(__section_alignment__) : { KEEP (*(.reloc)) }
}
